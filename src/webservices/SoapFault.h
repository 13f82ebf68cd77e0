#pragma once
// A SOAP fault the server answered: its message is the text the user sees; the code keeps its
// namespace (resolved from the prefix the server used) and the detail its XML, for whoever needs
// more than the text.
#include "core/Exception.h"

namespace vorne::webservices {

class SoapFault : public Exception {
public:
    SoapFault(QString message, QString codeNamespace, QString code, QString faultString, QString actor, QString detail)
        : Exception(std::move(message)), m_codeNamespace(std::move(codeNamespace)), m_code(std::move(code)),
          m_faultString(std::move(faultString)), m_actor(std::move(actor)), m_detail(std::move(detail))
    {
    }

    const QString& codeNamespace() const { return m_codeNamespace; }
    // The code without prefix ("Server", "Client.Autenticacao").
    const QString& code() const { return m_code; }
    const QString& faultString() const { return m_faultString; }
    const QString& actor() const { return m_actor; }
    // The contents of the detail element as XML, empty when there is none.
    const QString& detail() const { return m_detail; }

private:
    QString m_codeNamespace;
    QString m_code;
    QString m_faultString;
    QString m_actor;
    QString m_detail;
};

} // namespace vorne::webservices
