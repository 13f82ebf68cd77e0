#pragma once
// The SOAP services of soap_services.py (python3-spyne) on 127.0.0.1, on a port the system chose,
// for as long as the object lives. A missing spyne or python leaves error() saying so: the test
// fails with that text instead of waiting.
#include <QProcess>
#include <QString>
#include <QStringList>

class SpyneServer {
public:
    explicit SpyneServer(const QStringList& arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(SOAP_SERVICES_SCRIPT)} + arguments);
        if (!m_process.waitForStarted()) {
            m_error = QStringLiteral("/usr/bin/python3 não iniciou: ") + m_process.errorString();
            return;
        }
        QByteArray output;
        // A guard against a server that never answers, not a measure of anything.
        while (!output.contains('\n') && m_process.waitForReadyRead(60000))
            output += m_process.readAll();
        output += m_process.readAll();
        if (output.startsWith("PORT "))
            m_port = output.mid(5).trimmed().toInt();
        if (m_port <= 0)
            m_error = QStringLiteral("os serviços de teste (python3-spyne) não iniciaram: ") + QString::fromUtf8(output);
    }
    ~SpyneServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    SpyneServer(const SpyneServer&) = delete;
    SpyneServer& operator=(const SpyneServer&) = delete;

    const QString& error() const { return m_error; }
    QString url(const QString& path, bool tls = false) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port).arg(path);
    }

private:
    QProcess m_process;
    QString m_error;
    int m_port = 0;
};
