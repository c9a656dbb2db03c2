#include "model/tcdsammlung.h"

void RegisterTypes()
{
    TStreamRegistry::RegisterType(TCDObjType, [](TInStream &S) { return std::make_unique<TCD>(S); });
    TStreamRegistry::RegisterType(TLiedObjType, [](TInStream &S) { return std::make_unique<TLied>(S); });
    TStreamRegistry::RegisterType(TLiedListeObjType, [](TInStream &S) { return std::make_unique<TLiedListe>(S); });
    TStreamRegistry::RegisterType(TCDSammlungObjType, [](TInStream &S) { return std::make_unique<TCDSammlung>(S); });
}
