#pragma once
// What every fuzz target shares: a failed property stops the run with its reason, so libFuzzer
// (or the corpus replay) reports the input that broke it.
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorne::fuzz {

[[noreturn]] inline void fail(const char* property, const QString& detail)
{
    std::fprintf(stderr, "propriedade violada: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool holds, const char* property, const QString& detail = {})
{
    if (!holds)
        fail(property, detail);
}

inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace vorne::fuzz
