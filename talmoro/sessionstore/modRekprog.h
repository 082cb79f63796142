#pragma once
// The federation scoring program: where it keeps its data, its schema database, and the
// test whether the PDF driver is installed.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace platform {
class GeheugenRegister;
}

namespace modRekprog {

// Sets RekenprogrammaMap, SchemaDatPad and RekenprogrammaInstallMap from the federation
// program's settings; RekenprogrammaMap stays empty when it is not installed.
void ZoekRekenprogramma(talmoro::Staat& st);

// Sets NBBRegisterGevonden, GekozenRekenprogramma and RekenprogrammaInstallMap.
void TestRekenprogrammaRegister(talmoro::Staat& st);

// Win2PDFAanwezig: 1 when the PDF driver's key is in the register.
void ControleerWin2PDF(talmoro::Staat& st);

// The suite writes its PDF files itself, so the program's own register answers that
// the driver is there; nothing is written into the register file.
void ZetPDFDriverAanwezig(platform::GeheugenRegister& register_);

// Fills SchemaKopTekst and SchemaTekstRegels with schema `nummer` of the open schema
// database. An individual schema is built by modzzIndvHaalop. A number the database does
// not hold, or one without round rows, is passed over with a warning and LeesStatus 1.
// True when the texts were made.
[[nodiscard]] bool HaalSchemaUitNBB(talmoro::Staat& st, int nummer);

// The numbers typed in the schema collection window: every whole number in the text,
// separated by commas, blanks or line ends, in order ("321,,322," gives 321 and 322).
QList<int> SchemaNummers(const QString& tekst);

// Opens the schema database and fetches each schema, joined as the schema file holds
// them: an empty line, the header, then the text lines, each ended by CR LF. Numbers that
// cannot be fetched are passed over. Empty with LeesStatus 1 when the database cannot be
// opened.
[[nodiscard]] QString HaalSchemas(talmoro::Staat& st, const QList<int>& nummers);

}  // namespace modRekprog
