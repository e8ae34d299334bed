/*
 * Names the record types of the workbook stream by their numeric codes, plus the BOF version and
 * substream values and the longest data a single record may carry. The constants are only values;
 * the readers and writers decide which records they interpret and which they keep as opaque bytes.
 * Cell value records, the ROW and DIMENSIONS records, the shared string table and the merged
 * ranges are the ones rebuilt from the model when a sheet is written.
 */
#pragma once

#include <QtGlobal>

// Record types of the Excel 97-2003 workbook stream that this layer reads or writes.
namespace CodigosBiff {

// FORMULA is followed in the stream by the records that belong to it, such as STRING, SHRFMLA,
// ARRAY or TABLE.
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCalcCount = 0x000C;
constexpr quint16 kCalcMode = 0x000D;
constexpr quint16 kPrecision = 0x000E;
constexpr quint16 kRefMode = 0x000F;
constexpr quint16 kDelta = 0x0010;
constexpr quint16 kIteration = 0x0011;
constexpr quint16 kProtect = 0x0012;
constexpr quint16 kPassword = 0x0013;
constexpr quint16 kHeader = 0x0014;
constexpr quint16 kFooter = 0x0015;
constexpr quint16 kWindowProtect = 0x0019;
constexpr quint16 kSelection = 0x001D;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kPrintHeaders = 0x002A;
constexpr quint16 kPrintGridlines = 0x002B;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kFont = 0x0031;
// CONTINUE carries the rest of a logical record whose data exceeds kMaxDatos.
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kBackup = 0x0040;
constexpr quint16 kPane = 0x0041;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kDefColWidth = 0x0055;
constexpr quint16 kWriteAccess = 0x005C;
constexpr quint16 kSaveRecalc = 0x005F;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kGuts = 0x0080;
constexpr quint16 kWsBool = 0x0081;
constexpr quint16 kGridSet = 0x0082;
constexpr quint16 kHCenter = 0x0083;
constexpr quint16 kVCenter = 0x0084;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kCountry = 0x008C;
constexpr quint16 kHideObj = 0x008D;
constexpr quint16 kStandardWidth = 0x0099;
constexpr quint16 kFnGroupCount = 0x009C;
constexpr quint16 kScl = 0x00A0;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kMulBlank = 0x00BE;
constexpr quint16 kInterfaceMms = 0x00C1;
constexpr quint16 kRString = 0x00D6;
// DBCELL and INDEX are the lookup records the format pairs with each block of rows and with the
// cell table.
constexpr quint16 kDbCell = 0x00D7;
constexpr quint16 kBookBool = 0x00DA;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kInterfaceHdr = 0x00E1;
constexpr quint16 kInterfaceEnd = 0x00E2;
constexpr quint16 kMergedCells = 0x00E5;
// SST holds the shared strings that LABELSST cells point to by index; EXTSST follows it.
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kExtSst = 0x00FF;
constexpr quint16 kTabId = 0x013D;
constexpr quint16 kUsesElfs = 0x0160;
constexpr quint16 kDsf = 0x0161;
constexpr quint16 kProt4Rev = 0x01AF;
constexpr quint16 kRefreshAll = 0x01B7;
constexpr quint16 kProt4RevPass = 0x01BC;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kBlank = 0x0201;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kString = 0x0207;
// ROW gives a row's first and last-plus-one columns, height and options.
constexpr quint16 kRow = 0x0208;
constexpr quint16 kIndex = 0x020B;
constexpr quint16 kArray = 0x0221;
constexpr quint16 kDefaultRowHeight = 0x0225;
constexpr quint16 kTable = 0x0236;
constexpr quint16 kWindow2 = 0x023E;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kShrFmla = 0x04BC;
constexpr quint16 kBof = 0x0809;

// These go into a BOF record: the format version, then whether the substream is the globals or a
// worksheet.
constexpr quint16 kVersionBiff8 = 0x0600;
constexpr quint16 kBofGlobales = 0x0005;
constexpr quint16 kBofHoja = 0x0010;

// Longest record data; longer logical records go on in CONTINUE records.
constexpr int kMaxDatos = 8224;

}  // namespace CodigosBiff
