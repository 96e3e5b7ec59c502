// The PDF text helper of the print tests, built into this program too.
#include "../print/PdfText.cpp"
