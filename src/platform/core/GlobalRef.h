#pragma once
// A global reference to a window or object (F_Erro, F_Condicao_Pagamento, ...): it holds the
// object or is empty, and empties itself when the object is destroyed, so no screen can reach a
// freed object through it. It is constant-initialised and trivially destructible on purpose: a
// module's globals of this type exist before any code of the module runs and are never torn
// down behind the objects they refer to, whatever the order of the module's initialisers.
#include <QObject>
#include <type_traits>

namespace vorne {

template <class T>
class GlobalRef {
public:
    constexpr GlobalRef() noexcept = default;
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    GlobalRef& operator=(T* object)
    {
        m_object = object;
        if (object) {
            // No stored connection (that would need a destructor): the guard compares instead, so
            // an object that was replaced does not empty the reference when it dies later.
            const QObject* watched = object;
            QObject::connect(watched, &QObject::destroyed, [this, watched] {
                if (static_cast<const QObject*>(m_object) == watched)
                    m_object = nullptr;
            });
        }
        return *this;
    }
    GlobalRef& operator=(std::nullptr_t) noexcept
    {
        m_object = nullptr;
        return *this;
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    operator T*() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    // Empties the reference and hands back what it held (the reference is cleared before the
    // object is freed).
    T* take() noexcept
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }

private:
    T* m_object = nullptr;
};

} // namespace vorne
