#pragma once
// The commands on whole media (menu "&CDs" 201..204, 208..210).

class THauptfenster;
class TCD;

// Removes that very record from the main window's collection, destroys it
// with its titles and clears CD. The other records keep their places; a
// record that is not in the collection is left to whoever owns it.
void EntferneCD(THauptfenster &F, TCD *&CD);
