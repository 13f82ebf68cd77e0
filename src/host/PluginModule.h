#pragma once
// The plug-in as the host sees it: a module loaded by file name whose entry points are looked up
// by name. Unloading calls LibExit first when the host has not.
#include <QLibrary>
#include <QString>
#include <memory>

namespace vorne::db {
class Connection;
}

namespace vorne::host {

class PluginModule {
public:
    using DBSyncFn = void (*)(quintptr, void*, quintptr);
    using LibExitFn = void (*)();
    using ExecutaCondicaoFn = void (*)(quintptr, unsigned char);
    using ImpressaoFreteFn = void (*)(void*);

    // Loads the module; throws vorne::Exception when it or a required export is missing.
    explicit PluginModule(const QString& path = defaultPath());
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    // The installation setting plugin_path, else libvorneplugin.so in the folder of the program's
    // own libraries.
    static QString defaultPath();

    void dbSync(db::Connection& connection);
    void libExit();
    bool exited() const { return m_exited; }

    // Optional exports (null when this build of the plug-in has none).
    ExecutaCondicaoFn executaCondicaoPagamento() const { return m_executaCondicao; }
    ImpressaoFreteFn impressaoQuelmar() const { return m_quelmar; }
    ImpressaoFreteFn impressaoOstrevin() const { return m_ostrevin; }

private:
    QLibrary m_library;
    DBSyncFn m_dbSync = nullptr;
    LibExitFn m_libExit = nullptr;
    ExecutaCondicaoFn m_executaCondicao = nullptr;
    ImpressaoFreteFn m_quelmar = nullptr;
    ImpressaoFreteFn m_ostrevin = nullptr;
    bool m_exited = false;
};

} // namespace vorne::host
