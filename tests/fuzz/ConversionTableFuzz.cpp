// A conversion table read as the programs read it, then used: each row's labels converted both
// ways, and compound labels built from them.

#include <string>

#include "data/UnitConverter.h"
#include "data/UnitsException.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr size_t kMostRowsTried = 64;

void TryConvert(UnitConverter& converter, const wxString& from, const wxString& to)
{
    try {
        converter.Convert(1.5, from, to);
    } catch (const wxUnitsException&) {
        // No row joins the two: the caller reports it.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    const std::string path = WriteInput("table.csv", data, size);
    UnitConverter converter{wxString::FromUTF8(path)};
    const size_t rows = std::min(converter.TableRows().size(), kMostRowsTried);
    for (size_t i = 0; i < rows; ++i) {
        const ConversionEntry row = converter.TableRows()[i];
        TryConvert(converter, row.FromUnit, row.ToUnit);
        TryConvert(converter, row.ToUnit, row.FromUnit);
        TryConvert(converter, row.FromUnit + "/" + row.ToUnit, row.ToUnit + "/" + row.FromUnit);
        TryConvert(converter, "/" + row.FromUnit, "/day");
    }
    return 0;
}
