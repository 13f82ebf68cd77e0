#pragma once
// The second-generation lookup dialog: the caller's SQL, the result column, the search field and
// operator selected at first ("Contendo" first in its list) and the style, in one Open call.
#include "core/GlobalRef.h"
#include "lookup/TF_PesquisaPorCampo.h"

class TF_PesquisaGlobal2 : public TF_PesquisaPorCampo {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(vorne::ui::Application& application);
    ~TF_PesquisaGlobal2() override;
    QString className() const override { return QStringLiteral("TF_PesquisaGlobal2"); }

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    vorne::ui::SpeedButton* B_Pesquisa;

    void B_PesquisaClick(QObject* Sender);
};

extern vorne::GlobalRef<TF_PesquisaGlobal2> F_PesquisaGlobal2;
