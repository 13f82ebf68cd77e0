/****************************************************************************
** Meta object code from reading C++ file 'DataSource.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../../src/platform/data/DataSource.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'DataSource.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives vorne::data::DataSource its run-time type information and the bodies of its four signals.
// The string and integer tables feed staticMetaObject, which Qt searches to turn a signal's name
// into an index. Calls by index enter at qt_metacall, where QObject takes its share first, and end
// in qt_static_metacall; an emitted signal goes through QMetaObject::activate to its receivers.
// The indexes 0 to 3 tie tables, switch and signal bodies together, so their order must agree in
// all of them.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Offsets and characters share one block, so a string is found by its byte distance from the start
// of the struct. The char arrays must follow one another in index order, each with room for its
// terminating zero.
struct qt_meta_stringdata_vorne__data__DataSource_t {
    uint offsetsAndSizes[16];
    char stringdata0[24];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[13];
    char stringdata4[20];
    char stringdata5[6];
    char stringdata6[13];
    char stringdata7[13];
};
// Adds the size of the offset table to a position among the characters: 16 uints of 4 bytes make
// 64, so "fieldChanged" at 37 is stored as 101 with length 12.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_vorne__data__DataSource_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_vorne__data__DataSource_t qt_meta_stringdata_vorne__data__DataSource = {
    {
        QT_MOC_LITERAL(0, 23),  // "vorne::data::DataSource"
        QT_MOC_LITERAL(24, 11),  // "dataChanged"
        QT_MOC_LITERAL(36, 0),  // ""
        QT_MOC_LITERAL(37, 12),  // "fieldChanged"
        QT_MOC_LITERAL(50, 19),  // "vorne::data::Field*"
        QT_MOC_LITERAL(70, 5),  // "field"
        QT_MOC_LITERAL(76, 12),  // "stateChanged"
        QT_MOC_LITERAL(89, 12)   // "updateRecord"
    },
    "vorne::data::DataSource",
    "dataChanged",
    "",
    "fieldChanged",
    "vorne::data::Field*",
    "field",
    "stateChanged",
    "updateRecord"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The header takes 14 values, so the signal rows start at 14; four rows of six end at 38, where
// the parameter lists begin. fieldChanged fills 39 to 41 with return type, argument type and
// argument name, which puts stateChanged at 42. 0x80000000 | 4 means a type known by its name,
// string 4, and not by a built-in id.
Q_CONSTINIT static const uint qt_meta_data_vorne__data__DataSource[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       4,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   38,    2, 0x06,    1 /* Public */,
       3,    1,   39,    2, 0x06,    2 /* Public */,
       6,    0,   42,    2, 0x06,    4 /* Public */,
       7,    0,   43,    2, 0x06,    5 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 4,    5,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

// The last number of each signal row points into this type list: slot 0 is the class, 1 the return
// of dataChanged, 2 and 3 the return and argument of fieldChanged, 4 and 5 the two remaining
// returns.
Q_CONSTINIT const QMetaObject vorne::data::DataSource::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_vorne__data__DataSource.offsetsAndSizes,
    qt_meta_data_vorne__data__DataSource,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_vorne__data__DataSource_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<DataSource, std::true_type>,
        // method 'dataChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'fieldChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<vorne::data::Field *, std::false_type>,
        // method 'stateChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'updateRecord'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

void vorne::data::DataSource::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<DataSource *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->dataChanged(); break;
        // _a[0] is the slot for a return value, so arguments start at _a[1], which holds the
        // address of the Field pointer and not the pointer itself.
        case 1: _t->fieldChanged((*reinterpret_cast< std::add_pointer_t<vorne::data::Field*>>(_a[1]))); break;
        case 2: _t->stateChanged(); break;
        case 3: _t->updateRecord(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // In this request _a[0] receives the index and _a[1] points to a member-function pointer.
        // Without a match *result keeps what the caller put there.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (DataSource::*)();
            // dataChanged, stateChanged and updateRecord have the same signature, so the pointer's
            // value, not its type, decides between them.
            if (_t _q_method = &DataSource::dataChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (DataSource::*)(vorne::data::Field * );
            if (_t _q_method = &DataSource::fieldChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (DataSource::*)();
            if (_t _q_method = &DataSource::stateChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (DataSource::*)();
            if (_t _q_method = &DataSource::updateRecord; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
    }
}

const QMetaObject *vorne::data::DataSource::metaObject() const
{
    // An object may carry a meta-object installed at run time, which then takes precedence over
    // the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *vorne::data::DataSource::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The text must equal the qualified name, namespaces included; other names are passed up to
    // QObject.
    if (!strcmp(_clname, qt_meta_stringdata_vorne__data__DataSource.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int vorne::data::DataSource::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QObject handles its own ids first and returns the rest counted from zero for this class. A
    // negative result means the call has already been dealt with.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        // Removes this class's four ids: a remaining id of 2 emits stateChanged and returns -2,
        // handled, while 5 becomes 1 for a derived class.
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 4)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 4;
    }
    return _id;
}

// SIGNAL 0
void vorne::data::DataSource::dataChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void vorne::data::DataSource::fieldChanged(vorne::data::Field * _t1)
{
    // Passes the address of the parameter, valid while activate runs. A queued connection copies
    // the Field pointer, not the Field, so the Field must outlive the delivery.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void vorne::data::DataSource::stateChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void vorne::data::DataSource::updateRecord()
{
    QMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
