#pragma once
// The third-generation lookup dialog ("5" family): as the second, plus an initial ordering column,
// the ROWID column kept out of the grid and of the field list, and a search that finds exactly
// one row confirms it at once. Its search button B_Localiza is on the toolbar and is enabled only
// while the search box holds text (the keys search in any case).
#include "core/GlobalRef.h"
#include "lookup/TF_PesquisaPorCampo.h"

namespace vorne::ui {
class ToolButton;
}

class TF_PesquisaGlobal5 : public TF_PesquisaPorCampo {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(vorne::ui::Application& application);
    ~TF_PesquisaGlobal5() override;
    QString className() const override { return QStringLiteral("TF_PesquisaGlobal5"); }

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    vorne::ui::ToolButton* ToolButton1;
    vorne::ui::SpeedButton* B_Localiza;

    void B_LocalizaClick(QObject* Sender);

protected:
    void camposCarregados() override;
    void pesquisaAberta() override;
};

extern vorne::GlobalRef<TF_PesquisaGlobal5> F_PesquisaGlobal5;
