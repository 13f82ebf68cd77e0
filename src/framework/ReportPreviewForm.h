#pragma once
// The window that shows a laid-out report: a form holding the report engine's preview, so that
// it is shown modally through the application object (and driven by the scripted user in tests).
#include "report/ReportPreview.h"
#include "ui/Form.h"

namespace vorne::framework {

class ReportPreviewForm : public vorne::ui::Form {
    Q_OBJECT
public:
    ReportPreviewForm(vorne::ui::Application& application, vorne::report::ReportDocument document);
    QString className() const override { return QStringLiteral("TQRStandardPreview"); }

    vorne::report::ReportPreview* Preview;
};

} // namespace vorne::framework
