#pragma once

#include <string>

/// The number that sscanf's "%lx" reads from the text: leading blanks skipped, reading stops
/// at the first character that is not a hexadecimal digit; 0 when nothing can be read.
unsigned long HexValue(const char* text);

/// The value as upper-case hexadecimal with at least four digits ("%04lX").
std::string Hex(unsigned long value);
