/*
 * Shows one file dialog at a time and passes the file picked in it to the caller's callback. The
 * dialog deletes itself on closing and the `QPointer` then turns null, so a later `open` starts
 * afresh and the destructor deletes only a dialog that still exists.
 */
#include "platform/desktop/DesktopFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace brix {

DesktopFileDialog::~DesktopFileDialog()
{
    delete m_dialog;
}

void DesktopFileDialog::open(const FileRequest& request, const QObject* context, Chosen chosen)
{
    if (m_dialog && m_dialog->isVisible())
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The filter has the form Qt parses: the name "Images" with the patterns "*.png" and "*.jpg"
    // gives "Images (*.png *.jpg)".
    m_dialog = new QFileDialog(QApplication::activeWindow(), request.title,
                               QDir(desktop).exists() ? desktop : QDir::homePath(),
                               request.filterName + " (" + request.patterns.join(' ') + ')');
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own size leaves the columns of names, sizes and dates cut off, in the game's larger type.
    if (const QWidget* window = m_dialog->parentWidget())
        m_dialog->resize(m_dialog->sizeHint().expandedTo(window->size() * 0.55));
    QObject::connect(m_dialog, &QFileDialog::fileSelected, context, std::move(chosen));
    // Without its context the callback is disconnected, so the dialog would stay up with nobody to
    // answer.
    QObject::connect(context, &QObject::destroyed, m_dialog, &QObject::deleteLater);
    m_dialog->open();
}

} // namespace brix
