#include "print/tprintout.h"

namespace {
constexpr std::size_t TitelLaenge = 32;
}

TPrintout::TPrintout(const std::string &Titel) : m_titel(Titel.substr(0, TitelLaenge)) {}

TPrintout::~TPrintout() = default;

void TPrintout::BeginDocument(std::int16_t, std::int16_t, std::uint16_t) {}
void TPrintout::BeginPrinting() {}
void TPrintout::EndDocument() {}
void TPrintout::EndPrinting() {}

bool TPrintout::GetDialogInfo(std::int16_t &Pages)
{
    Pages = 0;
    return true;
}

bool TPrintout::GetSelection(std::int16_t &, std::int16_t &)
{
    return false;
}

bool TPrintout::HasNextPage(std::uint16_t)
{
    return false;
}

void TPrintout::PrintPage(std::uint16_t, TDruckRechteck &, std::uint16_t) {}

void TPrintout::SetPrintParams(TGeraet *DC, int Breite, int Hoehe)
{
    m_dc = DC;
    m_breite = Breite;
    m_hoehe = Hoehe;
}
