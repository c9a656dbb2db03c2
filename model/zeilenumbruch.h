#pragma once
// Line breaks: the records hold CR LF, as the files store them; edit
// controls, terminals and the printouts' text layout take plain LF.

#include <string>
#include <string_view>

// Every LF without its CR gets one; CR LF and a lone CR stay as they are.
std::string MitCRLF(std::string_view Text);
// Every CR LF becomes LF; a lone CR or LF stays.
std::string MitLF(std::string_view Text);
