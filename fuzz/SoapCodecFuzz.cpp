// The SOAP value codec of every registered operation: an envelope that reads is written, read
// again and written again to the same bytes (request and response messages alike).
#include "FuzzCheck.h"
#include "core/Exception.h"
#include "webservices/Bindings.h"
#include "webservices/SoapOperation.h"

using namespace vorne;
using namespace vorne::webservices;

namespace {

// Collects the operations of all binding units once, then runs each input through one of them, as
// a request and as a response. The first written form is compared with the second, not with the
// input, because an accepted envelope may be spelled differently from what the codec writes. A
// refusal on the first read ends that round trip, while one on the second read fails the run.
struct Operations {
    soap::InvokableRegistry interfaces;
    soap::RemotableTypeRegistry types;
    std::vector<std::unique_ptr<SoapOperation>> all;

    Operations()
    {
        // Fills both registries before any operation is built on them. They are declared ahead of
        // the operation list, so they are also destroyed after it.
        registerBindings(interfaces, types);
        for (const auto& unit : bindingUnits())
            for (const soap::InterfaceInfo* iface : unit->interfaces())
                for (const auto& operation : iface->operations())
                    all.push_back(std::make_unique<SoapOperation>(*iface, operation.name, interfaces, types));
    }
};

void roundTrip(const SoapOperation& op, const QByteArray& envelope, bool request)
{
    std::unique_ptr<soap::Remotable> first;
    try {
        first = request ? op.readRequest(envelope) : op.readResponse(envelope);
    } catch (const Exception&) {
        return; // a malformed envelope or a value that does not fit: refused, fine
    }
    const QByteArray written = request ? op.writeRequest(*first) : op.writeResponse(*first);
    std::unique_ptr<soap::Remotable> second;
    try {
        second = request ? op.readRequest(written) : op.readResponse(written);
    } catch (const Exception& e) {
        // fail() never returns, so second is set whenever the code below is reached.
        fuzz::fail("o que o codificador escreve ele mesmo lê", op.name() + QStringLiteral("\n") + QString::fromUtf8(written)
                                                                  + QStringLiteral("\n") + e.message());
    }
    const QByteArray again = request ? op.writeRequest(*second) : op.writeResponse(*second);
    fuzz::check(again == written, "ler, escrever e ler de novo dá o mesmo",
                op.name() + QStringLiteral("\n") + QString::fromUtf8(written) + QStringLiteral("\n") + QString::fromUtf8(again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Operations operations;
    // The empty test also protects the modulo below from dividing by zero.
    if (size < 2 || operations.all.empty())
        return 0;
    // The first two bytes form a big-endian number, so 1 and 2 give 258, reduced to the number of
    // operations.
    const SoapOperation& op = *operations.all[((size_t(data[0]) << 8) | data[1]) % operations.all.size()];
    const QByteArray envelope(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    roundTrip(op, envelope, true);
    roundTrip(op, envelope, false);
    return 0;
}
