#pragma once

#include <string>

namespace tarvo::tool {

// A number in fixed notation with `decimals` digits after a full stop, whatever the process's
// locale: what SVG, GPX, GeoJSON and CSV readers expect. "nan" or "inf" when not finite.
std::string FixedNumber(double value, int decimals);

// Text for XML character data or a quoted attribute: &, <, >, " and ' as entities, control
// characters XML does not allow and bytes that are no UTF-8 as "?", so any text makes a
// well-formed document.
std::string XmlEscaped(const std::string& text);

}  // namespace tarvo::tool
