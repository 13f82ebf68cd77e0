/****************************************************************************
** Meta object code from reading C++ file 'DotMatrixPrinter.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../../src/platform/print/DotMatrixPrinter.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DotMatrixPrinter.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Connects vorne::print::DotMatrixPrinter to Qt's meta-object system: one signal, printRefused,
// and four properties that can be read and written by name. The tables describe them to
// staticMetaObject; qt_metacall maps an id to this class after QObject has had its turn, and
// qt_static_metacall then emits the signal or calls the getter or setter. Signal and property ids
// are numbered separately, each from 0, so an id has a meaning only together with the kind of
// call.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Twelve strings, each with an offset and a length, hence 24 uints. The tables refer to strings by
// their index here, so inserting one shifts the numbers used for every later string.
struct qt_meta_stringdata_vorne__print__DotMatrixPrinter_t {
    uint offsetsAndSizes[24];
    char stringdata0[31];
    char stringdata1[13];
    char stringdata2[1];
    char stringdata3[5];
    char stringdata4[7];
    char stringdata5[5];
    char stringdata6[17];
    char stringdata7[18];
    char stringdata8[14];
    char stringdata9[27];
    char stringdata10[19];
    char stringdata11[20];
};
// The offset table is 24 uints of 4 bytes, 96 in all, so "printRefused" at character position 31
// is stored as offset 127.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_vorne__print__DotMatrixPrinter_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_vorne__print__DotMatrixPrinter_t qt_meta_stringdata_vorne__print__DotMatrixPrinter = {
    {
        QT_MOC_LITERAL(0, 30),  // "vorne::print::DotMatrixPrinter"
        QT_MOC_LITERAL(31, 12),  // "printRefused"
        QT_MOC_LITERAL(44, 0),  // ""
        QT_MOC_LITERAL(45, 4),  // "line"
        QT_MOC_LITERAL(50, 6),  // "column"
        QT_MOC_LITERAL(57, 4),  // "text"
        QT_MOC_LITERAL(62, 16),  // "TamanhoQteLinhas"
        QT_MOC_LITERAL(79, 17),  // "TamanhoQteColunas"
        QT_MOC_LITERAL(97, 13),  // "TamanhoQteLPP"
        QT_MOC_LITERAL(111, 26),  // "vorne::print::LinesPerInch"
        QT_MOC_LITERAL(138, 18),  // "FonteTamanhoPadrao"
        QT_MOC_LITERAL(157, 19)   // "vorne::print::Pitch"
    },
    "vorne::print::DotMatrixPrinter",
    "printRefused",
    "",
    "line",
    "column",
    "text",
    "TamanhoQteLinhas",
    "TamanhoQteColunas",
    "TamanhoQteLPP",
    "vorne::print::LinesPerInch",
    "FonteTamanhoPadrao",
    "vorne::print::Pitch"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// One signal row of six values after the 14 of the header puts the parameters at 20; a return
// type, three argument types and three names fill 20 to 26, so the properties start at 27. Each
// property row has five values, and its uint(-1) says that no signal announces a change. The last
// two properties name their types through strings 9 and 11 because these are not built-in types.
Q_CONSTINIT static const uint qt_meta_data_vorne__print__DotMatrixPrinter[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       4,   27, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    3,   20,    2, 0x06,    5 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::Int, QMetaType::QString,    3,    4,    5,

 // properties: name, type, flags
       6, QMetaType::Int, 0x00015103, uint(-1), 0,
       7, QMetaType::Int, 0x00015103, uint(-1), 0,
       8, 0x80000000 | 9, 0x0001510b, uint(-1), 0,
      10, 0x80000000 | 11, 0x0001510b, uint(-1), 0,

       0        // eod
};

// Links the meta-object of the namespace vorne::print, so that Qt can also look there for the
// enums the properties name. The null entry ends the list and must stay last.
Q_CONSTINIT static const QMetaObject::SuperData qt_meta_extradata_vorne__print__DotMatrixPrinter[] = {
    QMetaObject::SuperData::link<vorne::print::staticMetaObject>(),
    nullptr
};

// The type list begins with the four property types, in property order, and then the class itself.
// The signal's types therefore start at slot 5, the number in its row: void, int, int, QString.
Q_CONSTINIT const QMetaObject vorne::print::DotMatrixPrinter::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_vorne__print__DotMatrixPrinter.offsetsAndSizes,
    qt_meta_data_vorne__print__DotMatrixPrinter,
    qt_static_metacall,
    qt_meta_extradata_vorne__print__DotMatrixPrinter,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_vorne__print__DotMatrixPrinter_t,
        // property 'TamanhoQteLinhas'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'TamanhoQteColunas'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'TamanhoQteLPP'
        QtPrivate::TypeAndForceComplete<vorne::print::LinesPerInch, std::true_type>,
        // property 'FonteTamanhoPadrao'
        QtPrivate::TypeAndForceComplete<vorne::print::Pitch, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<DotMatrixPrinter, std::true_type>,
        // method 'printRefused'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>
    >,
    nullptr
} };

void vorne::print::DotMatrixPrinter::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DotMatrixPrinter *>(_o);
        (void)_t;
        switch (_id) {
        // The arguments lie in _a[1] to _a[3] as untyped addresses. The caller must supply exactly
        // int, int and QString there, since nothing is checked or converted at this point.
        case 0: _t->printRefused((*reinterpret_cast< std::add_pointer_t<int>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<int>>(_a[2])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[3]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Finds the signal's index from a member-function pointer; *result is written only on a
        // match.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DotMatrixPrinter::*)(int , int , const QString & );
            if (_t _q_method = &DotMatrixPrinter::printRefused; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }else if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<DotMatrixPrinter *>(_o);
        (void)_t;
        // For a read, _a[0] is storage owned by the caller, which must already hold an object of
        // the property's type, as the getter's result is assigned to it.
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< int*>(_v) = _t->tamanhoQteLinhas(); break;
        case 1: *reinterpret_cast< int*>(_v) = _t->tamanhoQteColunas(); break;
        case 2: *reinterpret_cast< vorne::print::LinesPerInch*>(_v) = _t->tamanhoQteLPP(); break;
        case 3: *reinterpret_cast< vorne::print::Pitch*>(_v) = _t->fonteTamanhoPadrao(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
        auto *_t = static_cast<DotMatrixPrinter *>(_o);
        (void)_t;
        // The same slot now carries the new value in. Going through the setters means that a write
        // by property name runs the same code as a direct call.
        void *_v = _a[0];
        switch (_id) {
        case 0: _t->setTamanhoQteLinhas(*reinterpret_cast< int*>(_v)); break;
        case 1: _t->setTamanhoQteColunas(*reinterpret_cast< int*>(_v)); break;
        case 2: _t->setTamanhoQteLPP(*reinterpret_cast< vorne::print::LinesPerInch*>(_v)); break;
        case 3: _t->setFonteTamanhoPadrao(*reinterpret_cast< vorne::print::Pitch*>(_v)); break;
        default: break;
        }
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
}

const QMetaObject *vorne::print::DotMatrixPrinter::metaObject() const
{
    // Prefers a meta-object attached to this instance at run time, falling back to the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *vorne::print::DotMatrixPrinter::qt_metacast(const char *_clname)
{
    // A null name gives a null result before strcmp could read through it.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_vorne__print__DotMatrixPrinter.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int vorne::print::DotMatrixPrinter::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class must come first: it subtracts its own ids, and the tests below rely on _id
    // being local to this class.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // With a single signal, id 0 becomes -1, which tells the caller it was handled; id 3 would
        // go on as 2 to a derived class.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // An empty QMetaType reports that there is no argument type to register through this call.
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }else if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        // No range test is needed here, because the property switches ignore ids they do not know.
        // Reset, bindable and type-registration requests do nothing in that function, yet their
        // ids must still be lowered by four, or a derived class would count its properties
        // wrongly.
        qt_static_metacall(this, _c, _id, _a);
        _id -= 4;
    }
    return _id;
}

// SIGNAL 0
void vorne::print::DotMatrixPrinter::printRefused(int _t1, int _t2, const QString & _t3)
{
    // Slot 0 is null because the signal returns nothing. The two ints are addressed as local
    // copies and the QString as the caller's own object, so the array is valid only during
    // activate; queued connections copy the values.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
// Ends the stretch opened at the top in which deprecation warnings are off, so the setting does
// not reach code that follows.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
