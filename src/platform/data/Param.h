#pragma once
// Named statement parameters: `:name` in the SQL, names compared without regard to case.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vorne::data {

enum class ParamType { Unknown, String, Float, Integer, DateTime, Blob };

class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    ParamType dataType() const { return m_type; }
    void setDataType(ParamType type) { m_type = type; }
    const QVariant& value() const { return m_value; }
    // Set when a value (or an explicit null) was given.
    bool bound() const { return m_bound; }

    void setValue(const QVariant& value);
    void setAsString(const QString& value) { set(ParamType::String, value); }
    void setAsFloat(double value) { set(ParamType::Float, value); }
    void setAsInteger(qint64 value) { set(ParamType::Integer, value); }
    void setAsDateTime(const QDateTime& value) { set(ParamType::DateTime, value); }
    void setAsBlob(const QByteArray& value) { set(ParamType::Blob, value); }
    void clear() { m_value = QVariant(); m_bound = true; }

    QString asString() const { return m_value.toString(); }

private:
    void set(ParamType type, const QVariant& value)
    {
        m_type = type;
        m_value = value;
        m_bound = true;
    }

    QString m_name;
    ParamType m_type = ParamType::Unknown;
    QVariant m_value;
    bool m_bound = false;
};

class Params {
public:
    int count() const { return int(m_items.size()); }
    Param& operator[](int index) { return m_items.at(index); }
    const Param& operator[](int index) const { return m_items.at(index); }
    Param* findParam(const QString& name);
    const Param* findParam(const QString& name) const;
    // Throws "Parâmetro 'X' não encontrado".
    Param& paramByName(const QString& name);
    // Rebuilds the list from the names in a statement, keeping the values of names still present.
    void parse(const QStringList& namesInOrder);
    void clear() { m_items.clear(); }

private:
    std::vector<Param> m_items;
};

} // namespace vorne::data
