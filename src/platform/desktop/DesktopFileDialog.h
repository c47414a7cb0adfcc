/*
 * Declares a file dialog service that holds its dialog weakly, since the dialog may go first.
 */
#pragma once

#include "platform/Pickers.h"

class QFileDialog;

namespace brix {

class DesktopFileDialog final : public FileDialog {
public:
    ~DesktopFileDialog() override;

    void open(const FileRequest& request, const QObject* context, Chosen chosen) override;

private:
    QPointer<QFileDialog> m_dialog;
};

} // namespace brix
