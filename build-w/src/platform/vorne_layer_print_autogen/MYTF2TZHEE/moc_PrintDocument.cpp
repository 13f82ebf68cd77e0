/****************************************************************************
** Meta object code from reading C++ file 'PrintDocument.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../../src/platform/print/PrintDocument.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'PrintDocument.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_vorne__print_t {
    uint offsetsAndSizes[18];
    char stringdata0[13];
    char stringdata1[13];
    char stringdata2[5];
    char stringdata3[5];
    char stringdata4[6];
    char stringdata5[7];
    char stringdata6[7];
    char stringdata7[7];
    char stringdata8[7];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_vorne__print_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_vorne__print_t qt_meta_stringdata_vorne__print = {
    {
        QT_MOC_LITERAL(0, 12),  // "vorne::print"
        QT_MOC_LITERAL(13, 12),  // "LinesPerInch"
        QT_MOC_LITERAL(26, 4),  // "Seis"
        QT_MOC_LITERAL(31, 4),  // "Oito"
        QT_MOC_LITERAL(36, 5),  // "Pitch"
        QT_MOC_LITERAL(42, 6),  // "S10cpp"
        QT_MOC_LITERAL(49, 6),  // "S12cpp"
        QT_MOC_LITERAL(56, 6),  // "S17cpp"
        QT_MOC_LITERAL(63, 6)   // "S20cpp"
    },
    "vorne::print",
    "LinesPerInch",
    "Seis",
    "Oito",
    "Pitch",
    "S10cpp",
    "S12cpp",
    "S17cpp",
    "S20cpp"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_vorne__print[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       2,   14, // enums/sets
       0,    0, // constructors
       4,       // flags
       0,       // signalCount

 // enums: name, alias, flags, count, data
       1,    1, 0x2,    2,   24,
       4,    4, 0x2,    4,   28,

 // enum data: key, value
       2, uint(vorne::print::LinesPerInch::Seis),
       3, uint(vorne::print::LinesPerInch::Oito),
       5, uint(vorne::print::Pitch::S10cpp),
       6, uint(vorne::print::Pitch::S12cpp),
       7, uint(vorne::print::Pitch::S17cpp),
       8, uint(vorne::print::Pitch::S20cpp),

       0        // eod
};

Q_CONSTINIT const QMetaObject vorne::print::staticMetaObject = { {
    nullptr,
    qt_meta_stringdata_vorne__print.offsetsAndSizes,
    qt_meta_data_vorne__print,
    nullptr,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_vorne__print_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<void, std::true_type>
    >,
    nullptr
} };

QT_WARNING_POP
QT_END_MOC_NAMESPACE
