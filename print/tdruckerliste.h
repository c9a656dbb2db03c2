#pragma once
// The printers the program may print on, through a replaceable service: the
// print system's queues (port "CUPS:"), then "PDF-Datei" on "FILE:".

#include <QString>
#include <memory>
#include <vector>

class QPrinter;

struct TDruckerEintrag
{
    QString Name;
    QString Port;
    bool KannKopien = false; // the printer makes copies itself
    bool Standard = false;   // the print system's default
    bool PdfDatei = false;   // writes a PDF file the user names

    bool operator==(const TDruckerEintrag &o) const { return Name == o.Name && Port == o.Port; }
};

class TDruckerListe
{
public:
    virtual ~TDruckerListe() = default;
    virtual std::vector<TDruckerEintrag> Drucker() const = 0;
};

// The service in use: the print system's queues unless a double is installed.
TDruckerListe &DruckerListe();
// Null puts the print system's list back. The caller keeps ownership. Gives
// the double installed before, so doubles can nest.
TDruckerListe *SetzeDruckerListe(TDruckerListe *Liste);

// The printer that writes a PDF file.
TDruckerEintrag PdfDateiDrucker();

// "<name> an <port>"
QString DruckerAnzeige(const TDruckerEintrag &Drucker);
// The settings of a printer as a job starts with them.
std::unique_ptr<QPrinter> NeueDruckerEinstellungen(const TDruckerEintrag &Drucker);
