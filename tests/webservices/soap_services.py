#!/usr/bin/python3
"""SOAP services for the runtime's tests, served by python3-spyne on 127.0.0.1.

    soap_services.py [--tls CERT KEY]

Listens on a free port, prints "PORT <n>" and serves until its standard input closes. Each path is
one service of a registered binding:
  /pamcard        WSTransacional (document/literal, nested objects and unbounded arrays)
  /invoice        InvoiceCareServicesSoap (document/literal, strict schema validation, SOAP headers)
  /auth/invoice   the same behind basic authentication (usuario / s3cret)
  /cep            ISDMCep (RPC), ConsultaCep answers an array of structures
  /cep-multiref   the same answered with SOAP 1.1 multi-references (href/id, SOAP-ENC:Array)
  /atm            ATMWebSvrPortType (RPC, ISO-8859-1): averbaCTe echoes, listaErros faults,
                  AddBackMail answers after 5 s
  /pagina         a web page with HTTP 200, not SOAP
Asked as an HTTP proxy for http://any.host/<path>, it serves <path> as well.
"""
import base64
import os
import ssl
import sys
import threading
import time

try:
    from lxml import etree
    from spyne import Application, ComplexModel, Array, Fault, ServiceBase, Unicode, rpc
    from spyne.protocol.soap import Soap11
    from spyne.server.wsgi import WsgiApplication
except ImportError as error:
    print("ERRO: python3-spyne ausente (%s)" % error, flush=True)
    sys.exit(3)
from socketserver import ThreadingMixIn
from wsgiref.simple_server import WSGIRequestHandler, WSGIServer, make_server

PAM = "http://freight-payment.local/"
TEMPURI = "http://tempuri.org/"
CEP = "urn:U_SDM-ISDMCep"
CEP_TYPES = "urn:ActionWebService"
ATM = "urn:ATMWebSvr"
ENV = "http://schemas.xmlsoap.org/soap/envelope/"
ENC = "http://schemas.xmlsoap.org/soap/encoding/"
XSI = "http://www.w3.org/2001/XMLSchema-instance"


class fieldTO(ComplexModel):
    __namespace__ = PAM
    _type_info = [("key", Unicode), ("value", Unicode)]


class requestTO(ComplexModel):
    __namespace__ = PAM
    _type_info = [("context", Unicode), ("fields", fieldTO.customize(max_occurs="unbounded"))]


class responseTO(ComplexModel):
    __namespace__ = PAM
    _type_info = [("fields", fieldTO.customize(max_occurs="unbounded"))]


class WSTransacional(ServiceBase):
    @rpc(requestTO, _returns=responseTO, _out_variable_name="return")
    def execute(ctx, arg0):
        fields = [fieldTO(key="contexto", value=arg0.context)]
        fields += [fieldTO(key=f.key, value=(f.value or "") + "!") for f in (arg0.fields or [])]
        return responseTO(fields=fields)


class Autenticacao(ComplexModel):
    __namespace__ = TEMPURI
    _type_info = [("Usuario", Unicode), ("Token", Unicode)]


class InvoiceCareServicesSoap(ServiceBase):
    __in_header__ = Autenticacao
    __out_header__ = Autenticacao

    @rpc(Unicode, Unicode, Unicode, _returns=Unicode)
    def ObterDadosNFe(ctx, userName, Password, chaveNFe):
        header = ctx.in_header
        if header is not None:
            ctx.out_header = Autenticacao(Usuario=header.Usuario, Token="renovado-" + (header.Token or ""))
        return "NFe %s de %s" % (chaveNFe, userName)


class CepStruct(ComplexModel):
    __namespace__ = CEP_TYPES
    _type_info = [("cod_munic", Unicode), ("cep", Unicode), ("endereco", Unicode), ("uf", Unicode),
                  ("nome_munic", Unicode), ("bairro", Unicode)]


class ISDMCep(ServiceBase):
    @rpc(Unicode, Unicode, Unicode, _returns=Array(CepStruct), _out_variable_name="return")
    def ConsultaCep(ctx, pHashAut, cep, pInfo):
        return [CepStruct(cod_munic="4314902", cep=cep, endereco="Rua dos Andradas", uf="RS",
                          nome_munic="Porto Alegre", bairro="Centro Histórico"),
                CepStruct(cod_munic="4314902", cep=cep, endereco="Avenida Borges de Medeiros", uf="RS",
                          nome_munic="Porto Alegre", bairro="")]


class ATMWebSvrPortType(ServiceBase):
    @rpc(Unicode, Unicode, Unicode, Unicode, _returns=Unicode, _out_variable_name="return")
    def averbaCTe(ctx, usuario, senha, codatm, xmlCTe):
        content_type = ctx.transport.req_env.get("CONTENT_TYPE", "")
        return "%s|%s|%s" % (content_type, usuario, xmlCTe)

    @rpc(Unicode, Unicode, Unicode, _returns=Unicode, _out_variable_name="return")
    def listaErros(ctx, usuario, senha, codatm):
        raise Fault(faultcode="Server.Autenticacao", faultstring="Usuário ou senha inválidos",
                    detail={"codigo": "17"})

    @rpc(Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode,
         _returns=Unicode, _out_variable_name="return")
    def AddBackMail(ctx, usuario, senha, codatm, aplicacao, assunto, remetentes, destinatarios, corpo,
                    chave, chaveresp):
        time.sleep(5)
        return "tarde"


def application(services, tns, validator=None, encoding="UTF-8"):
    return WsgiApplication(Application(services, tns=tns, in_protocol=Soap11(validator=validator),
                                       out_protocol=Soap11(encoding=encoding)))


def multi_references(app):
    """Answers as many RPC servers do: the result and each structure as independent elements."""
    def wrapped(environ, start_response):
        captured = {}

        def keep(status, headers, exc_info=None):
            captured["status"], captured["headers"] = status, headers
        body = b"".join(app(environ, keep))
        if not captured["status"].startswith("200"):
            start_response(captured["status"], captured["headers"])
            return [body]
        doc = etree.fromstring(body)
        nsmap = {"soapenv": ENV, "soapenc": ENC, "xsi": XSI, "xsd": "http://www.w3.org/2001/XMLSchema", "ns2": CEP_TYPES}
        envelope = etree.Element("{%s}Envelope" % ENV, nsmap=nsmap)
        out_body = etree.SubElement(envelope, "{%s}Body" % ENV)
        response = etree.SubElement(out_body, "{%s}ConsultaCepResponse" % CEP, nsmap={"ns1": CEP})
        result = doc.find(".//{%s}return" % CEP)
        structs = list(result)
        etree.SubElement(response, "return", href="#id0")
        array = etree.SubElement(out_body, "multiRef", id="id0")
        array.set("{%s}root" % ENC, "0")
        array.set("{%s}type" % XSI, "soapenc:Array")
        array.set("{%s}arrayType" % ENC, "ns2:CepStruct[%d]" % len(structs))
        for i, struct in enumerate(structs, 1):
            etree.SubElement(array, "item", href="#id%d" % i)
        for i, struct in enumerate(structs, 1):
            ref = etree.SubElement(out_body, "multiRef", id="id%d" % i)
            ref.set("{%s}root" % ENC, "0")
            ref.set("{%s}type" % XSI, "ns2:CepStruct")
            for field in struct:
                value = etree.SubElement(ref, etree.QName(field).localname)
                value.set("{%s}type" % XSI, "xsd:string")
                value.text = field.text
        text = etree.tostring(envelope, xml_declaration=True, encoding="UTF-8")
        headers = [(k, v) for k, v in captured["headers"] if k.lower() != "content-length"]
        start_response(captured["status"], headers + [("Content-Length", str(len(text)))])
        return [text]
    return wrapped


def web_page(environ, start_response):
    start_response("200 OK", [("Content-Type", "text/html; charset=utf-8")])
    return [b"<html><body>Bem-vindo</body></html>"]


def basic_auth(app, user, password):
    expected = "Basic " + base64.b64encode(("%s:%s" % (user, password)).encode()).decode()

    def wrapped(environ, start_response):
        if environ.get("HTTP_AUTHORIZATION") != expected:
            start_response("401 Unauthorized", [("WWW-Authenticate", 'Basic realm="teste"'),
                                                ("Content-Type", "text/plain")])
            return [b"acesso negado"]
        return app(environ, start_response)
    return wrapped


cep = application([ISDMCep], CEP)
invoice = application([InvoiceCareServicesSoap], TEMPURI, validator="lxml")
ROUTES = [
    ("/pamcard", application([WSTransacional], PAM)),
    ("/invoice", invoice),
    ("/auth/invoice", basic_auth(invoice, "usuario", "s3cret")),
    ("/cep-multiref", multi_references(cep)),
    ("/cep", cep),
    ("/atm", application([ATMWebSvrPortType], ATM, encoding="ISO-8859-1")),
    ("/pagina", web_page),
]


def dispatch(environ, start_response):
    path = environ.get("PATH_INFO", "")
    # Asked as an HTTP proxy: the request line holds the whole URL; serve the path it names.
    if path.startswith("http://"):
        path = "/" + path.split("/", 3)[3]
    for prefix, app in ROUTES:
        if path == prefix:
            return app(environ, start_response)
    start_response("404 Not Found", [("Content-Type", "text/html")])
    return [b"<html><body>nada aqui</body></html>"]


class Server(ThreadingMixIn, WSGIServer):
    daemon_threads = True


class QuietHandler(WSGIRequestHandler):
    def log_message(self, *args):
        pass


def main():
    server = make_server("127.0.0.1", 0, dispatch, server_class=Server, handler_class=QuietHandler)
    if len(sys.argv) == 4 and sys.argv[1] == "--tls":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    # The test that started us holds our standard input: when it goes, so do we.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    print("PORT %d" % server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
