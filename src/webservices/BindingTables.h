#pragma once
// The binding units as constant tables, generated at build time from bindings/*.txt by
// vorne_binding_tables: every declaration already parsed and resolved, so loading a unit only
// builds its descriptors from the tables. Texts are ranges of the unit's string pool; a type is an
// index into the unit's types (in registration order), -1 for a built-in kind.
#include <cstddef>
#include <cstdint>

namespace vorne::webservices::tables {

struct Text {
    std::uint32_t offset;
    std::uint32_t length;
};

struct TypeRef {
    std::uint8_t kind;    // soap::XsKind
    std::int32_t type;
};

// An element class is a Class whose base is its type class and that adds no property.
enum class TypeForm : std::uint8_t { Enum, Array, Alias, Class };

struct Type {
    TypeForm form;
    Text name;
    Text ns;
    Text xmlName;
    std::uint8_t aliasKind;     // aliases: the underlying soap::XsKind
    std::int32_t related;       // classes: the base, -1 for none
    TypeRef item;               // arrays
    std::uint32_t first;        // enums: first member; classes: first own property
    std::uint32_t count;
};

struct Property {
    Text name;
    TypeRef type;
    std::int32_t options;
    Text arrayItemName;
};

struct Param {
    Text name;
    TypeRef type;
    std::uint8_t direction;     // soap::ParamDirection
    Text itemName;
    std::int32_t explicitOptions;
    bool nillable;
};

struct Operation {
    Text name;
    std::uint32_t firstParam;
    std::uint32_t paramCount;
    bool hasResult;
    TypeRef result;
    Text resultItemName;
};

struct Interface {
    Text name;
    std::uint32_t guid1;
    std::uint16_t guid2;
    std::uint16_t guid3;
    std::uint8_t guid4[8];
    Text ns;
    Text encoding;
    Text action;
    bool document;
    Text returns;
    std::uint32_t firstOperation;
    std::uint32_t operationCount;
};

struct Unit {
    const char16_t* pool;
    Text name;
    const Interface* interfaces;
    std::size_t interfaceCount;
    const Operation* operations;
    const Param* params;
    const Type* types;
    std::size_t typeCount;
    const Property* properties;
    const Text* members;
};

// Every unit in load order (defined by the generated source).
extern const Unit units[];
extern const std::size_t unitCount;

} // namespace vorne::webservices::tables
