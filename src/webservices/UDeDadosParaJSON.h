#pragma once
// Bank-slip field map: for each JSON field of the bank-slip registration service, the data-set
// column that supplies it and its JSON value type. Five lists, built at library load
// (initialization) and released at unload (finalization); read-only in between. They are module
// globals without destructors of their own: only finalization frees them.
#include "core/ModuleGlobal.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

enum class TJSONTipoCampo : quint8 { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);
    // A derived entry may fail while being destroyed; releasing a list goes on with the next entry.
    virtual ~TDeDadosParaJSON() noexcept(false);

    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetNomeColunaDataSet(const QString& value) { FNomeColunaDataSet = value; }
    void SetNomeColunaAPI(const QString& value) { FNomeColunaAPI = value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

namespace vorne::webservices {

// Unsorted list of keys, duplicates and order kept, each with one owned entry attached.
class FieldMapList {
public:
    FieldMapList() = default;
    FieldMapList(const FieldMapList&) = delete;
    FieldMapList& operator=(const FieldMapList&) = delete;
    ~FieldMapList();

    void addObject(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry);
    int count() const { return int(m_keys.size()); }
    const QString& key(int index) const { return m_keys[size_t(index)]; }
    // The attached entry; null once released.
    TDeDadosParaJSON* object(int index) const { return m_entries[size_t(index)].get(); }
    // First index of a key (exact text), or -1.
    int indexOf(const QString& key) const;
    // Destroys every attached entry, index by index; an error of one entry is swallowed and the
    // walk goes on, so each entry is destroyed exactly once.
    void releaseObjects() noexcept;

private:
    std::vector<QString> m_keys;
    std::vector<std::unique_ptr<TDeDadosParaJSON>> m_entries;
};

} // namespace vorne::webservices

namespace UDeDadosParaJSON {

extern vorne::ModuleGlobal<vorne::webservices::FieldMapList> ListaCamposTitulo;
extern vorne::ModuleGlobal<vorne::webservices::FieldMapList> ListaCamposImpressao;
extern vorne::ModuleGlobal<vorne::webservices::FieldMapList> ListaCamposCedente;
extern vorne::ModuleGlobal<vorne::webservices::FieldMapList> ListaCamposConta;
extern vorne::ModuleGlobal<vorne::webservices::FieldMapList> ListaCamposConvenio;

// Builds the five lists (95 entries).
void initialization();
// Releases the five lists in order, skipping a list that is already gone; never fails.
void finalization() noexcept;

} // namespace UDeDadosParaJSON
