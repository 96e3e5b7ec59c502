#pragma once
#include <string>

// The text of a PDF file as pdftotext gives it (pages split by form feeds);
// empty when the tool fails.
std::string PdfText(const std::string& pdf);
bool HavePdfToText();
