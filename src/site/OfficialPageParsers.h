#pragma once
// The parsers of the operator's pages, for the draw sources.
#include "drawdata/PageParsers.h"

namespace kujimate {

PageParserFactory OfficialPageParsers();

}  // namespace kujimate
