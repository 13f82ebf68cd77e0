/*
 * Builds and owns five module-wide lists that tie a key to a data-set column, a JSON field and the
 * field's type. One constant table holds the content of all of them; initialization() sorts its
 * rows into the lists and finalization() gives them up again. Code that uses the lists has to run
 * between those two calls. Titulo and Impressao are searched by column name, the other three by
 * JSON field name. Entries are deleted through one routine that tolerates a destructor that
 * throws.
 */
#include "webservices/UDeDadosParaJSON.h"

using vorne::ModuleGlobal;
using vorne::webservices::FieldMapList;

TDeDadosParaJSON::TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(std::move(ANomeColunaDataSet)), FNomeColunaAPI(std::move(ANomeColunaAPI)), FTipoDoCampoJSON(ATipoDoCampoJSon)
{
}

// Destructors are noexcept by default; this one is declared able to throw, so an owner has to
// delete entries where an exception can be caught, as releaseObjects() does.
TDeDadosParaJSON::~TDeDadosParaJSON() noexcept(false) = default;

namespace vorne::webservices {

FieldMapList::~FieldMapList()
{
    // Has to run before the vector of unique_ptr is destroyed: an exception leaving an entry's
    // destructor inside unique_ptr's own noexcept destructor would end the program.
    releaseObjects();
}

// Key and entry go to the same index of two parallel vectors, so the position indexOf() finds is
// also the entry's position. Keys are not checked for duplicates: a repeated key is added as one
// more element. The list takes ownership of the entry.
void FieldMapList::addObject(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry)
{
    m_keys.push_back(key);
    m_entries.push_back(std::move(entry));
}

// A linear search with exact, case-sensitive comparison. With duplicate keys the lowest index
// wins, so later entries under the same key are reached only by position. In ListaCamposTitulo,
// CEP gives 9 and VALOR gives 22, their places among the Titulo rows counted from 0.
int FieldMapList::indexOf(const QString& key) const
{
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key)
            return int(i);
    // Not found; test for a negative result before using it as an index.
    return -1;
}

// Deletes the entries but leaves both vectors at their size: keys are still found afterwards,
// while their entries are null. A second call only meets null pointers and does nothing, which
// matters because the destructor calls this again after an explicit release.
void FieldMapList::releaseObjects() noexcept
{
    for (auto& slot : m_entries) {
        // Ownership is taken from the slot before the delete, so the slot is already null if the
        // destructor throws and nothing tries to delete the entry twice.
        TDeDadosParaJSON* entry = slot.release();
        try {
            delete entry;
        } catch (...) {
            // The release rule: an entry that fails to go does not stop the others.
        }
    }
}

} // namespace vorne::webservices

namespace UDeDadosParaJSON {

// These hold no list until initialization() fills them, and finalization() empties them again.
ModuleGlobal<FieldMapList> ListaCamposTitulo;
ModuleGlobal<FieldMapList> ListaCamposImpressao;
ModuleGlobal<FieldMapList> ListaCamposCedente;
ModuleGlobal<FieldMapList> ListaCamposConta;
ModuleGlobal<FieldMapList> ListaCamposConvenio;

namespace {

// Tells which list a table row belongs to. A new value also needs a case in listOf(), a place in
// the loop of initialization() and a release() call in finalization().
enum class Lista { Titulo, Impressao, Cedente, Conta, Convenio };

// Holds plain literals and enum values, so the table needs no code to run at start-up; QString
// objects are made only when initialization() reads the rows.
struct Row {
    Lista lista;
    const char* coluna;   // data-set column (Titulo, Impressao): also the key
    const char* campo;    // JSON field
    // The one value, besides the key, that entries of all five lists take from the table.
    TJSONTipoCampo tipo;
};

// The five tables, in order. Cedente, Conta and Convenio are keyed by the JSON field and their
// entries carry only the type.
const Row rows[] = {
    // ListaCamposTitulo
    {Lista::Titulo, "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
    {Lista::Titulo, "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", TJSONTipoCampo::tpString},
    {Lista::Titulo, "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", TJSONTipoCampo::tpString},
    {Lista::Titulo, "CODIGO_BANCO", "CedenteContaCodigoBanco", TJSONTipoCampo::tpString},
    {Lista::Titulo, "CNPJ_CLIENTE", "SacadoCPFCNPJ", TJSONTipoCampo::tpString},
    {Lista::Titulo, "EMAIL_FINANCEIRO", "SacadoEmail", TJSONTipoCampo::tpString},
    {Lista::Titulo, "ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", TJSONTipoCampo::tpString},
    {Lista::Titulo, "BAIRRO", "SacadoEnderecoBairro", TJSONTipoCampo::tpString},
    {Lista::Titulo, "CEP", "SacadoEnderecoCep", TJSONTipoCampo::tpString},
    {Lista::Titulo, "CIDADE", "SacadoEnderecoCidade", TJSONTipoCampo::tpString},
    {Lista::Titulo, "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", TJSONTipoCampo::tpString},
    {Lista::Titulo, "ENDERECO", "SacadoEnderecoLogradouro", TJSONTipoCampo::tpString},
    {Lista::Titulo, "SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString},
    {Lista::Titulo, "UF", "SacadoEnderecoUf", TJSONTipoCampo::tpString},
    {Lista::Titulo, "NOME_CLIENTE", "SacadoNome", TJSONTipoCampo::tpString},
    {Lista::Titulo, "SacadoTelefone", "SacadoTelefone", TJSONTipoCampo::tpString},
    {Lista::Titulo, "SacadoCelular", "SacadoCelular", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DATA_EMISSAO", "TituloDataEmissao", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DATA_VENCIMENTO", "TituloDataVencimento", TJSONTipoCampo::tpString},
    {Lista::Titulo, "NUMERO_TITULO_BANCO", "TituloNossoNumero", TJSONTipoCampo::tpString},
    {Lista::Titulo, "NUMERO_TITULO", "TituloNumeroDocumento", TJSONTipoCampo::tpString},
    {Lista::Titulo, "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
    {Lista::Titulo, "ACEITE_COBRANCA", "TituloAceite", TJSONTipoCampo::tpString},
    {Lista::Titulo, "TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodDesconto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DATA_DESCONTO", "TituloDataDesconto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DESCONTO", "TituloValorDescontoTaxa", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodDesconto2", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloDataDesconto2", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloValorDescontoTaxa2", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodigoJuros", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloDataJuros", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloValorJuros", TJSONTipoCampo::tpString},
    {Lista::Titulo, "TituloCodigoMulta", "TituloCodigoMulta", TJSONTipoCampo::tpString},
    {Lista::Titulo, "TituloDataMulta", "TituloDataMulta", TJSONTipoCampo::tpString},
    {Lista::Titulo, "MULTA", "TituloValorMultaTaxa", TJSONTipoCampo::tpString},
    {Lista::Titulo, "TituloCodProtesto", "TituloCodProtesto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "DIAS_PROTESTO", "TituloPrazoProtesto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodBaixaDevolucao", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloPrazoBaixa", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloSacadorAvalista", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloSacadorAvalistaEndereco", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloSacadorAvalistaCidade", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloSacadorAvalistaCEP", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloSacadorAvalistaUF", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloInscricaoSacadorAvalista", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloEmissaoBoleto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCategoria", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloPostagemBoleto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodEmissaoBloqueto", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloOutrosAcrescimos", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloInformacoesAdicionais", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloInstrucoes", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloParcela", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloVariacaoCarteira", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloCodigoReferencia", TJSONTipoCampo::tpString},
    {Lista::Titulo, "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
    // ListaCamposImpressao
    {Lista::Impressao, "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger},
    // ListaCamposCedente
    {Lista::Cedente, "", "CedenteRazaoSocial", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteNomeFantasia", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteCPFCNPJ", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoLogradouro", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoNumero", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoComplemento", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoBairro", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoCEP", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEnderecoCidadeIBGE", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteTelefone", TJSONTipoCampo::tpString},
    {Lista::Cedente, "", "CedenteEmail", TJSONTipoCampo::tpString},
    // ListaCamposConta
    {Lista::Conta, "", "ContaCodigoBanco", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaAgencia", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaAgenciaDV", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaNumero", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaNumeroDV", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaTipo", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaCodigoBeneficiario", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaCodigoEmpresa", TJSONTipoCampo::tpString},
    {Lista::Conta, "", "ContaValidacaoAtiva", TJSONTipoCampo::tpBoolean},
    {Lista::Conta, "", "ContaImpressaoAtualizada", TJSONTipoCampo::tpBoolean},
    // ListaCamposConvenio
    {Lista::Convenio, "", "ConvenioNumero", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioDescricao", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioCarteira", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioEspecie", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioPadraoCNAB", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioReiniciarDiariamente", TJSONTipoCampo::tpBoolean},
    {Lista::Convenio, "", "ConvenioNumeroRemessa", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioUtilizaVan", TJSONTipoCampo::tpBoolean},
    {Lista::Convenio, "", "Conta", TJSONTipoCampo::tpInteger},
    {Lista::Convenio, "", "ConvenioDensidaDeRemessa", TJSONTipoCampo::tpInteger},
    {Lista::Convenio, "", "ConvenioApiId", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioApiKey", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioApiSecret", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioEstacao", TJSONTipoCampo::tpString},
    {Lista::Convenio, "", "ConvenioNossoNumeroBanco", TJSONTipoCampo::tpBoolean},
};

// Returns the global itself by reference, so that initialization() can put a new list into it.
ModuleGlobal<FieldMapList>& listOf(Lista lista)
{
    switch (lista) {
    case Lista::Titulo: return ListaCamposTitulo;
    case Lista::Impressao: return ListaCamposImpressao;
    case Lista::Cedente: return ListaCamposCedente;
    case Lista::Conta: return ListaCamposConta;
    case Lista::Convenio: return ListaCamposConvenio;
    }
    // Reached only by a value that has no case above; it gives the function a result on every
    // path.
    return ListaCamposTitulo;
}

// Gives up one list, and is noexcept because finalization() is: an exception leaving it would end
// the program.
void release(ModuleGlobal<FieldMapList>& global) noexcept
{
    // A global without a list is left alone, so finalization() can run even when initialization()
    // did not, or stopped halfway.
    if (!global)
        return;
    // Entries go first, while the list is still in place; the destructor then finds only null
    // slots.
    global->releaseObjects();
    global.reset();
}

} // namespace

// Goes through the whole table once for each list. Rows keep their relative order, so an entry's
// index in its list is its place among the rows of that list: ContaTipo is the sixth Conta row and
// gets index 5.
void initialization()
{
    for (Lista lista : {Lista::Titulo, Lista::Impressao, Lista::Cedente, Lista::Conta, Lista::Convenio}) {
        auto list = std::make_unique<FieldMapList>();
        for (const Row& row : rows) {
            if (row.lista != lista)
                continue;
            const QString coluna = QString::fromUtf8(row.coluna);
            const QString campo = QString::fromUtf8(row.campo);
            // Decides both key and content. The VALOR row is stored under VALOR with column VALOR,
            // field TituloValor and type tpMoney. The Convenio row for Conta is stored under Conta
            // with two empty names and type tpInteger, so its field name is known only from the
            // key.
            const bool byColumn = lista == Lista::Titulo || lista == Lista::Impressao;
            if (byColumn)
                list->addObject(coluna, std::make_unique<TDeDadosParaJSON>(coluna, campo, row.tipo));
            else
                list->addObject(campo, std::make_unique<TDeDadosParaJSON>(QString(), QString(), row.tipo));
        }
        // The list is handed over only when complete: if building it throws, its global is not
        // given a half-filled list, though lists from earlier rounds are already in place.
        listOf(lista).reset(std::move(list));
    }
}

// Each list is released on its own, and an entry that fails to go in one does not keep the
// following lists from being released.
void finalization() noexcept
{
    release(ListaCamposTitulo);
    release(ListaCamposImpressao);
    release(ListaCamposCedente);
    release(ListaCamposConta);
    release(ListaCamposConvenio);
}

} // namespace UDeDadosParaJSON
