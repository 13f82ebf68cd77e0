#!/usr/bin/python3
"""Checks an envelope the runtime wrote against the one python3-zeep builds from the runtime's WSDL.

    zeep_envelope.py WSDL OPERATION ARGUMENTS_JSON ENVELOPE

ARGUMENTS_JSON holds the operation's parameters as zeep takes them. Exit 0 when both envelopes hold
the same elements, attributes (qualified names resolved) and texts; otherwise 1 with both printed.
"""
import json
import sys

try:
    import zeep
    from lxml import etree
except ImportError as error:
    print("ERRO: python3-zeep ausente (%s)" % error)
    sys.exit(3)

XSI_TYPE = "{http://www.w3.org/2001/XMLSchema-instance}type"


def shape(element):
    attributes = {}
    for name, value in element.attrib.items():
        if name == XSI_TYPE and ":" in value:
            prefix, local = value.split(":", 1)
            value = "{%s}%s" % (element.nsmap.get(prefix), local)
        attributes[name] = value
    return (element.tag, sorted(attributes.items()), (element.text or "") if len(element) == 0 else "",
            [shape(child) for child in element])


def main():
    wsdl, operation, arguments, envelope = sys.argv[1:5]
    client = zeep.Client(wsdl)
    with open(arguments, encoding="utf-8") as f:
        kwargs = json.load(f)
    theirs = client.create_message(client.service, operation, **kwargs)
    with open(envelope, "rb") as f:
        ours = etree.fromstring(f.read())
    if shape(theirs) == shape(ours):
        return 0
    print("zeep:  " + etree.tostring(theirs, encoding="unicode"))
    print("nosso: " + etree.tostring(ours, encoding="unicode"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
