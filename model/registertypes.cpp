#include "model/tcdsammlung.h"

void RegisterTypes()
{
    for (const std::uint16_t typ : {TCDObjType, TLiedObjType, TLiedListeObjType, TCDSammlungObjType})
        TStreamRegistry::RegisterType(typ);
}
