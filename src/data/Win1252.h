#pragma once
// Data text is one byte per character in Windows-1252; the screen and the
// printer speak Unicode. These convert at that edge only.

#include <QString>
#include <string>

namespace kalv {

// The five bytes the code page leaves unused become the characters of the
// same code, and come back from fromQt as those bytes: every data text goes
// through the two unchanged.
QString toQt(const std::string& s);
// Characters with no Windows-1252 byte become "?".
std::string fromQt(const QString& s);

// File paths are not data text: the program holds them as Qt hands them over
// (UTF-8), and they are shown as the system gives them.
QString pathToQt(const std::string& path);

}  // namespace kalv
