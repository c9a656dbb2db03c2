#include "dateidialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "meldung.h"

namespace {

class TQtDateiDialogDienst final : public TDateiDialogDienst
{
public:
    int Ausfuehren(QWidget *Besitzer, TDateiDialogArt Art, const QString &Titel, QString &Name) override
    {
        // The pattern is the last part of the buffer, a folder may come before it.
        const QFileInfo info(Name.isEmpty() ? QStringLiteral("*.*") : Name);
        const bool istMuster = info.fileName().contains(QLatin1Char('*')) || info.fileName().contains(QLatin1Char('?'));
        QFileDialog dialog(Besitzer, Titel);
        // Qt's own dialog, so that our labels and buttons show.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(Art == TDateiDialogArt::Oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(Art == TDateiDialogArt::Oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Verzeichnis:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("&Dateien:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Ok"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Abbruch"));
        if (info.path() != QLatin1String("."))
            dialog.setDirectory(info.absolutePath());
        if (istMuster) {
            dialog.setNameFilter(info.fileName());
        } else {
            dialog.selectFile(info.absoluteFilePath());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        Name = dialog.selectedFiles().constFirst();
        return IDOK;
    }
};

TQtDateiDialogDienst g_qtDienst;
TDateiDialogDienst *g_dienst = nullptr;

} // namespace

TDateiDialogDienst &DateiDialoge()
{
    return g_dienst ? *g_dienst : g_qtDienst;
}

void SetzeDateiDialogDienst(TDateiDialogDienst *Dienst)
{
    g_dienst = Dienst;
}

QString StandardTitel(TDateiDialogArt Art)
{
    return Art == TDateiDialogArt::Oeffnen ? QStringLiteral("Laden") : QStringLiteral("Speichern");
}
