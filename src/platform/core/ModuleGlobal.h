#pragma once
// A module-wide object built by the module's start-up and freed by its shut-down (the bank-slip
// field map's lists, for instance). Unlike a std::unique_ptr global it has no destructor of its
// own: the C++ runtime never frees it behind the module's shut-down, in whatever order the
// process ends or the module is unloaded. Whoever builds it must free it (reset()).
#include <memory>
#include <utility>

namespace vorne {

template <class T>
class ModuleGlobal {
public:
    constexpr ModuleGlobal() noexcept = default;
    ModuleGlobal(const ModuleGlobal&) = delete;
    ModuleGlobal& operator=(const ModuleGlobal&) = delete;

    void reset(std::unique_ptr<T> object = nullptr) noexcept { std::unique_ptr<T> old(std::exchange(m_object, object.release())); }
    std::unique_ptr<T> release() noexcept { return std::unique_ptr<T>(std::exchange(m_object, nullptr)); }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

} // namespace vorne
