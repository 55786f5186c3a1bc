/*
 * Wraps a Qt message box as a blocking notification; the free function creates one, waits for the
 * user and then requests its destruction.
 */
#include "host/widgets/Notify.h"

#include <QMessageBox>

VYRDlgNotify::VYRDlgNotify(VYRCommand* father, VYRString name, unsigned style)
    : VYRWidget(father, std::move(name), new QMessageBox) {
    BecomeWindow();
    auto* box = NativeAs<QMessageBox>();
    // Keeps Qt from reading markup into messages that quote file names.
    box->setTextFormat(Qt::PlainText);
    // The error bit decides alone: any style without it, even 0, gets the warning icon.
    box->setIcon(style & kNotifyError ? QMessageBox::Critical : QMessageBox::Warning);
}

void VYRDlgNotify::DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& title) {
    const VYRCallbackScope nothingIsDestroyedMeanwhile;
    auto* box = NativeAs<QMessageBox>();
    box->setWindowTitle(QString::fromStdString(title));
    box->setText(QString::fromStdString(message));
    box->exec();
}

void VYRShowNotification(VYRCommand* father, VYRString name, unsigned style, const VYRUnicodeString& message,
                         const VYRUnicodeString& title) {
    auto* notification = new VYRFrmNotify(father, std::move(name), style);
    notification->DisplayBlocked(message, title);
    notification->RequestDelayedDestruction();
}
