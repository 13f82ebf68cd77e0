#include "host/PluginModule.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/InstallationSettings.h"
#include "core/SystemErrorText.h"

namespace vorne::host {

QString PluginModule::defaultPath()
{
    const QString configured = installationSetting(QStringLiteral("plugin_path"));
    if (!configured.isEmpty())
        return configured;
    // Beside the libraries the host runs on: build/lib in a build tree, the program's private
    // library folder once installed. Known also before the Qt application exists (a host may
    // load the module first).
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&installationSetting), &info) == 0 || !info.dli_fname)
        throw Exception(Catalogue::tr("Não foi possível localizar as bibliotecas do programa."));
    return QDir(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath())
        .filePath(QStringLiteral("libvorneplugin.so"));
}

PluginModule::PluginModule(const QString& path) : m_library(path)
{
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load())
        throw Exception(Catalogue::tr("Não foi possível carregar o módulo %1: %2").arg(path, systemErrorText(m_library.errorString())));
    m_dbSync = reinterpret_cast<DBSyncFn>(m_library.resolve("DBSync"));
    m_libExit = reinterpret_cast<LibExitFn>(m_library.resolve("LibExit"));
    if (!m_dbSync || !m_libExit) {
        m_library.unload();
        throw Exception(Catalogue::tr("O módulo %1 não exporta DBSync e LibExit").arg(path));
    }
    m_executaCondicao = reinterpret_cast<ExecutaCondicaoFn>(m_library.resolve("executa_condicao_pagamento"));
    m_quelmar = reinterpret_cast<ImpressaoFreteFn>(m_library.resolve("ex_impressao_frete_ctrc_quelmar"));
    m_ostrevin = reinterpret_cast<ImpressaoFreteFn>(m_library.resolve("ex_Impressao_Frete_CTRC_Ostrevin"));
}

PluginModule::~PluginModule()
{
    if (!m_exited)
        m_libExit();
    m_library.unload();
}

void PluginModule::dbSync(db::Connection& connection)
{
    // The first and third arguments are not read by the plug-in; their positions are kept.
    m_dbSync(0, &connection, 0);
}

void PluginModule::libExit()
{
    if (m_exited)
        return;
    m_libExit();
    m_exited = true;
}

} // namespace vorne::host
