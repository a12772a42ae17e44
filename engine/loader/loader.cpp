#include "engine/loader/loader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "engine/containers/avi.h"
#include "engine/containers/canon_vrd.h"
#include "engine/containers/cr3.h"
#include "engine/containers/crw.h"
#include "engine/containers/dicom.h"
#include "engine/containers/heif.h"
#include "engine/containers/icc_profile.h"
#include "engine/containers/jp2.h"
#include "engine/containers/decompress.h"
#include "engine/containers/embedded_metadata.h"
#include "engine/containers/iptc.h"
#include "engine/containers/jpeg.h"
#include "engine/containers/jxl.h"
#include "engine/containers/movie_details.h"
#include "engine/containers/movie_xmp.h"
#include "engine/containers/photoshop.h"
#include "engine/containers/png.h"
#include "engine/containers/quicktime.h"
#include "engine/containers/webp.h"
#include "engine/containers/x3f.h"
#include "engine/loader/file_kinds.h"
#include "engine/loader/flashpix.h"
#include "engine/loader/interop_rows.h"
#include "engine/loader/loader_records.h"
#include "engine/loader/raw_headers.h"
#include "engine/loader/recognize.h"
#include "engine/loader/xmp_group.h"
#include "engine/makernote/maker_code.h"
#include "engine/makernote/maker_dispatch.h"
#include "engine/makernote/makernote.h"
#include "engine/reader/primitives.h"
#include "engine/tiff/gps.h"
#include "engine/tiff/map_link.h"
#include "engine/tiff/ifd_walker.h"
#include "engine/xmp/extended_xmp.h"

namespace kelvane {

namespace {

constexpr const char* kErrorCaption = "エラー";
constexpr const char* kCannotOpen = "ファイルが開けません";
constexpr const char* kNoExif = "Exif情報が見つかりません";
constexpr const char* kMakerCaption = "メーカー独自情報";
constexpr const char* kFileKindCaption = "ファイル形式";
constexpr const char* kUnsupported = "対応していない形式";
// Custom-function rows of Canon maker notes are held back and shown last.
constexpr int32_t kCustomFunctionFirst = 0x90F000;
constexpr int32_t kCustomFunctionEnd = 0x90FFFF;


bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

std::string FolderOf(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Where the loader goes after the JPEG walk and the extension dispatch.
enum class Next { kStop, kTiffPath, kMainIFD };

// What a run of Photoshop image resources reported.
struct ResourceFindings {
  Block thumbnail;         // its JPEG thumbnail
  uint32_t exif_base = 0;  // its Exif block's TIFF header
};

// PNG, WebP and JPEG XL are read alike: a header group (its caption and
// error text are the kind's row's; for PNG, a group of its text chunks),
// then the Exif block they hold goes the TIFF path and their XMP packet's
// place is noted.
struct ContainerReader {
  const char* texts_caption;  // nullptr: no text group
  XmpPlaces::Coding compressed_xmp;
  bool (*read)(Reader& f, TMakerResult& header, TMakerResult& texts, EmbeddedMetadata& found);
};

constexpr ContainerReader kPngReader{"PNGテキスト情報", XmpPlaces::Coding::kZlib, ReadPng};
constexpr ContainerReader kWebPReader{
    nullptr, XmpPlaces::Coding::kPlain,
    [](Reader& f, TMakerResult& header, TMakerResult&, EmbeddedMetadata& found) {
      return ReadWebP(f, header, found);
    }};
constexpr ContainerReader kJxlReader{
    nullptr, XmpPlaces::Coding::kBrotli,
    [](Reader& f, TMakerResult& header, TMakerResult&, EmbeddedMetadata& found) {
      return ReadJxl(f, header, found);
    }};

class Run {
 public:
  // A run lives on the stack; its records are the loader's, made new for
  // each run but with their rows' storage kept.
  Run(Reader& f, const std::string& path, const LoadSwitches& sw, InfoTree& tree,
      PageFields& page, LoaderRecords& records)
      : f_(f), ext_(LowerExtension(path)), named_(KindOfExtension(ext_)), sw_(sw), tree_(tree), page_(page), rec_(records),
        main_(records.main), sub_(records.sub), temp_(records.temp) {
    records.Renew();
  }

  void Steps() {
    // A HEIF, CR3 or movie is known by its `ftyp` box whatever its name;
    // any other file may be an EXV or a JPEG, whose segments are walked.
    box_file_ = RecognizeBoxFile(f_, ext_);
    JpegSegments jpeg;
    if (const FileKind* walked = box_file_ ? nullptr : JpegWalkKind()) {
      jpeg = WalkJpeg(walked->test == KindTest::kExvHeader ? kExvSignature.size() : 2);
      icc_ = JoinIccChunks(f_, jpeg.icc);
    }
    try {
      if (jpeg.photoshop.pos != 0) {
        // The resources run from behind the identifier to the segment's end.
        embedded_jpeg_ = ShowResources(jpeg.photoshop, true, true).thumbnail;
      }
      Next next;
      if (jpeg.exif_pos != 0) {
        f_.Seek(jpeg.exif_pos);
        next = Next::kTiffPath;
      } else {
        next = Dispatch();
      }
      TiffPath(next, jpeg);
    } catch (...) {
      // What the walk found is still shown when a later step fails.
      try {
        Finish(jpeg);
      } catch (...) {
      }
      throw;
    }
    Finish(jpeg);
  }

 private:
  // The JFXX thumbnail when nothing else gave one; the XMP group after the
  // Exif groups.
  void Finish(const JpegSegments& jpeg) {
    ShowJfxxThumbnail(jpeg.jfxx_thumbnail);
    ShowIccProfile();
    if (sw_.xmp) AddXmpGroup(f_, xmp_, sw_.abbreviated, tree_);
  }


  // From the TIFF header (kTiffPath) or from IFD0 (kMainIFD) on; `jpeg` is
  // what the JPEG walk found.
  void TiffPath(Next next, const JpegSegments& jpeg = {}) {
    if (next == Next::kStop) return;
    if (next == Next::kTiffPath && !ReadTiffHeader()) return;
    ShowMain();
    ShowIFD0Blocks();
    if (main_.ExifIFD != 0) {
      ShowSub();
      // A note IFD0 holds (Pentax's DNG private data) stands in for an Exif
      // MakerNote the Exif IFD does not have.
      if (sub_.MakerNoteIFD == 0 && main_.MakerNoteIFD != 0) {
        sub_.MakerNoteIFD = main_.MakerNoteIFD;
        sub_.MakerNoteText = main_.MakerNoteText;
        sub_.MakerNoteOffset = main_.MakerNoteOffset;
        sub_.MakerNoteSize = main_.MakerNoteSize;
      }
      ShowGps();
      const int64_t print_im = ShowMakerNotes();
      ShowPrintIM(print_im);
      if (!sw_.abbreviated && sub_.InteropIFD != 0)
        AddInteropRows(f_, intel_, base_, sub_.InteropIFD, rec_.block, tree_);
    }
    ShowThumbnail();
    ShowKodakMeta(jpeg.meta_pos);
    for (uint64_t p : jpeg.fpxr) AddFlashPixRows(f_, p, content_names_, tree_);
    if (panasonic_raw_) ShowEmbeddedJpegExif();
  }

  // A Panasonic raw's embedded JPEG carries the camera's full Exif block
  // (the maker notes, the lens); its groups follow the raw's own, after a
  // caption naming them. The raw's preview stays the thumbnail.
  void ShowEmbeddedJpegExif() {
    if (preview_jpeg_.offset == 0) return;
    const uint64_t jpeg = uint64_t{base_} + preview_jpeg_.offset;
    f_.Seek(jpeg);
    if (f_.Remaining() < 12 || ReadBigEndian(f_, 2) != 0xFFD8 || ReadBigEndian(f_, 2) != 0xFFE1)
      return;
    f_.Skip(2);
    if (ReadRaw(f_, 6) != std::string_view("Exif\0\0", 6) || jpeg + 12 > UINT32_MAX) return;
    Add(kStyleCaption, "埋め込みJPEG", "(Exif情報)");
    Run embedded(f_, ext_, sw_, tree_, page_, rec_);
    embedded.record_thumbnail_ = false;
    embedded.base_ = static_cast<uint32_t>(jpeg + 12);
    embedded.TiffPath(Next::kTiffPath);
  }

  void Add(int style, std::string_view name, std::string_view value = {}) {
    tree_.AddRow(style, name, value);
  }

  // A result row goes into the tree. Its texts are copied into the storage
  // of a row an earlier run left; the record keeps its own for the next run.
  void Add(int style, const TIFDItem& item) {
    if (item.NameFromTable)
      tree_.AddRowUtf8Name(style, item.Name, item.Value);
    else
      tree_.AddRow(style, item.Name, item.Value);
  }

  // Rows of a result in one style.
  template <typename Result>
  void AddRows(Result& r, int style) {
    for (int32_t i = 0; i < std::min<int32_t>(r.Count, kRowCapacity); ++i)
      Add(style, r.Items[static_cast<size_t>(i)]);
  }

  // Rows of an IFD result with a style table; detail rows are left out of
  // the abbreviated view.
  template <typename Result, typename OnRow>
  void AddStyledRows(Result& r, RowStyle TIFDItem::*style_of, OnRow on_row) {
    for (int32_t i = 0; i < std::min<int32_t>(r.Count, kRowCapacity); ++i) {
      TIFDItem& item = r.Items[static_cast<size_t>(i)];
      on_row(item);
      int style = item.*style_of;
      if (sw_.abbreviated && style == kStyleDetail) continue;
      Add(style, item);
    }
  }

  // An EXV file: metadata only, JPEG segments behind its own header.
  bool IsExv() {
    f_.Seek(0);
    return f_.Size() >= kExvSignature.size() &&
           ReadRaw(f_, static_cast<int64_t>(kExvSignature.size())) == kExvSignature;
  }

  // The first row read by the segment walk whose test passes or whose name
  // is the file's.
  const FileKind* JpegWalkKind() {
    for (const FileKind& kind : kFileKinds) {
      if (!IsJpegWalk(kind)) continue;
      const bool passes = kind.test == KindTest::kExvHeader ? IsExv() : IsJpeg();
      if (passes || NamesKind(kind, ext_)) return &kind;
    }
    return nullptr;
  }

  bool IsJpeg() {
    f_.Seek(6);
    std::string kind = ReadRaw(f_, 4);
    return kind == "JFIF" || kind == "Exif" || ext_ == ".jpg";
  }

  // The segment walk's rows come first, also when a later step fails; a
  // read error ends the walk, not the run.
  JpegSegments WalkJpeg(uint64_t first_marker) {
    TMakerResult& rows = rec_.segments;
    auto add_rows = [&] {
      for (int32_t i = 0; i < std::min<int32_t>(rows.Count, kRowCapacity); ++i)
        Add(rows.Items[static_cast<size_t>(i)].Style, rows.Items[static_cast<size_t>(i)]);
    };
    JpegSegments found;
    try {
      found = ReadJpegSegments(f_, first_marker, rows, [this](uint64_t pos, uint32_t length) {
        NoteXmpSegment(pos, length);
      });
    } catch (...) {
      add_rows();
      throw;
    }
    add_rows();
    if (found.tiff_base != 0) base_ = found.tiff_base;
    return found;
  }

  // The ICC profile's group, when the run found one.
  void ShowIccProfile() {
    if (!icc_.Found()) return;
    TMakerResult& r = rec_.block;
    Renew(r);
    bool whole = !icc_.damaged;
    try {
      if (!icc_.gathered.empty() || icc_.damaged) {
        MemoryReader bytes(std::move(icc_.gathered));
        whole = ReadIccProfile(bytes, 0, bytes.Size(), r) && whole;
      } else if (icc_.coding == IccPlace::Coding::kZlib) {
        Decompressed d = InflateZlib(f_, icc_.pos, icc_.length, kMaxIccProfile);
        const bool complete = d.complete;
        MemoryReader bytes(std::move(d.bytes));
        whole = ReadIccProfile(bytes, 0, bytes.Size(), r) && complete;
      } else {
        whole = ReadIccProfile(f_, icc_.pos, icc_.length, r);
      }
    } catch (const ReadError&) {
      whole = false;
    }
    const bool marked = r.Count > 0 && r.Items[static_cast<size_t>(r.Count - 1)].Value == "情報が破損";
    if (!whole && !marked) r.Add(0, std::string(kIccCaption), std::string("情報が破損"), kStyleKey);
    Add(kStyleCaption, kIccCaption);
    AddStyledRows(r, &TIFDItem::Style, [](const TIFDItem&) {});
  }

  // An APP1 segment holding the XMP packet or a chunk of its extension.
  void NoteXmpSegment(uint64_t seg_start, uint32_t length) {
    const uint64_t data_length = length >= 2 ? length - 2 : 0;
    auto holds = [&](std::string_view signature) {
      if (data_length < signature.size()) return false;
      f_.Seek(seg_start);
      return ReadRaw(f_, static_cast<int64_t>(signature.size())) == signature;
    };
    if (holds(xmp::kMainXmpSignature)) {
      const uint64_t n = xmp::kMainXmpSignature.size();
      xmp_.Note(seg_start + n, data_length - n);
    } else if (holds(xmp::kExtendedXmpSignature)) {
      const uint64_t n = xmp::kExtendedXmpSignature.size();
      xmp_.extension.push_back({seg_start + n, data_length - n});
    }
  }

  // Photoshop image resources: AdobeResource (outside the abbreviated
  // view), then, when `with_iptc` is set, the IPTC block among them. A
  // JPEG segment's resources (`from_segment`) name their blocks as a
  // document's do.
  ResourceFindings ShowResources(Block block, bool from_segment, bool with_iptc) {
    TMakerResult& r = rec_.resources;
    ResourceData xmp, icc;
    ReadImageResources(f_, false, block.pos, static_cast<uint32_t>(block.len), from_segment, r,
                       &xmp, &icc);
    xmp_.Note(xmp.pos, xmp.length);
    icc_.Note(icc.pos, icc.length);
    if (!sw_.abbreviated) {
      Add(kStyleCaption, "AdobeResource");
      AddRows(r, kStyleDetail);
    }
    if (with_iptc && sw_.iptc && r.LinkOffset != 0) ShowIptc({r.LinkOffset, r.LinkSize});
    return {{r.ThumbOffset, r.ThumbLength}, r.ExifBase};
  }

  void ShowIptc(Block block) {
    Add(kStyleCaption, "IPTC");
    ReadIPTC(f_, false, block.pos, static_cast<uint32_t>(block.len), rec_.iptc);
    AddRows(rec_.iptc, kStyleDetail);
  }

  // The kind's reader, when the JPEG walk found no Exif block.
  Next Dispatch() {
    const FileKind* kind = RecognizeKind(f_, ext_, box_file_);
    if (!kind) return Next::kStop;
    TMakerResult& r = rec_.container;
    switch (kind->reader) {
      case KindReader::kJpegSegments:
        return Next::kStop;
      case KindReader::kCr3:
        return ShowCr3(*kind);
      case KindReader::kHeif:
        return ShowHeif(*kind);
      case KindReader::kPng:
        return ShowContainer(*kind, kPngReader);
      case KindReader::kWebP:
        return ShowContainer(*kind, kWebPReader);
      case KindReader::kJxl:
        return ShowContainer(*kind, kJxlReader);
      case KindReader::kMovie:
        return ShowMovie(*kind);
      case KindReader::kJp2: {
        Add(kStyleCaption, kind->caption);
        ListBoxes(f_, false, 0, r);
        Jp2Findings found = ReadJp2(f_, r);
        AddRows(r, kStyleKey);
        xmp_.Note(found.xmp_pos, found.xmp_length);
        NoteIcc(found.icc);
        return Next::kStop;
      }
      case KindReader::kX3f:
        Add(kStyleCaption, kind->caption);
        ReadX3F(f_, r);
        AddRows(r, kStyleKey);
        return Next::kStop;
      case KindReader::kAvi:
        return ShowAvi(*kind);
      case KindReader::kCrw:
        return ShowCrw(*kind);
      case KindReader::kFujiRaw: {
        uint32_t origin = 0;
        ReadFujiHeader(f_, tree_, base_, origin);
        return Next::kTiffPath;
      }
      case KindReader::kMinoltaRaw:
        ReadMinoltaHeader(f_, tree_, base_);
        return Next::kTiffPath;
      case KindReader::kTiff:
        base_ = 0;
        return Next::kTiffPath;
      case KindReader::kPsd:
        return ShowPsd(*kind);
      case KindReader::kDicom:
        return ShowDicom(*kind);
    }
    return Next::kStop;
  }

  Next ShowContainer(const FileKind& kind, const ContainerReader& reader) {
    Add(kStyleCaption, kind.caption);
    EmbeddedMetadata found;
    if (!reader.read(f_, rec_.container, rec_.block, found)) {
      Add(kStyleDetail, kErrorCaption, kind.missing);
      return Next::kStop;
    }
    AddRows(rec_.container, kStyleKey);
    if (reader.texts_caption && rec_.block.Count > 0) {
      Add(kStyleCaption, reader.texts_caption);
      AddRows(rec_.block, kStylePlain);
    }
    xmp_.Note(found.xmp_pos, found.xmp_length,
              found.xmp_compressed ? reader.compressed_xmp : XmpPlaces::Coding::kPlain);
    NoteIcc(found.icc);
    return ExifOf(found);
  }

  // A container's Exif block into the TIFF path: at its place in the file,
  // or, when it was decoded from the file (hex text, a compressed box), read
  // from memory by a run of its own over the same tree. Such a block's
  // thumbnail has no place in the file to be saved from, so none is
  // recorded.
  Next ExifOf(EmbeddedMetadata& found) {
    if (found.exif_tiff_pos != 0 && found.exif_tiff_pos <= UINT32_MAX) {
      base_ = static_cast<uint32_t>(found.exif_tiff_pos);
      return Next::kTiffPath;
    }
    if (found.exif_block.empty()) return Next::kStop;
    MemoryReader block(std::move(found.exif_block));
    Run decoded(block, ext_, sw_, tree_, page_, rec_);
    decoded.record_thumbnail_ = false;
    decoded.base_ = 0;
    decoded.TiffPath(Next::kTiffPath);
    return Next::kStop;
  }

  // A decoder's profile, when none was found before.
  void NoteIcc(IccPlace& found) {
    if (!icc_.Found() && found.Found()) icc_ = std::move(found);
  }

  // A movie's header rows; a movie named ".mov" is captioned as QuickTime's
  // whatever its brand.
  Next ShowMovie(const FileKind& kind) {
    TMakerResult& r = rec_.container;
    const bool named_movie = named_ && named_->reader == KindReader::kMovie;
    Add(kStyleCaption, (named_movie ? *named_ : kind).caption);
    ReadMovie(f_, 0, r);
    base_ = 0;
    MovieDetails details = ReadMovieDetails(f_, r);
    NoteIcc(details.icc);
    xmp_.Note(details.xmp.offset, details.xmp.length);
    AddRows(r, kStyleKey);
    if (r.ThumbOffset != 0 && r.ThumbLength != 0) ShowJpegThumbnail(r.ThumbOffset, r.ThumbLength);
    ShowMovieLocation(details.location);
    return Next::kStop;
  }

  Next ShowAvi(const FileKind& kind) {
    TMakerResult& r = rec_.container;
    Add(kStyleCaption, kind.caption);
    EmbeddedMetadata found;
    ReadAVI(f_, r, &found);
    AddRows(r, kStyleKey);
    xmp_.Note(found.xmp_pos, found.xmp_length);
    if (r.ExifBase == 0) return Next::kStop;
    intel_ = true;
    base_ = r.ExifBase;
    ifd0_offset_ = 0;
    return Next::kMainIFD;
  }

  Next ShowCrw(const FileKind& kind) {
    TMakerResult& r = rec_.container;
    base_ = 0;
    Add(kStyleCaption, kind.caption);
    int32_t width = 0, height = 0, rotation = 0;
    ReadCRW(f_, 0, width, height, rotation, r);
    for (int32_t i = 0; i < std::min<int32_t>(r.Count, kRowCapacity); ++i) {
      const TIFDItem& item = r.Items[static_cast<size_t>(i)];
      if (!Contains(item.Name, "Unknown"))
        Add(kStyleKey, item.Name, item.Value);
      else if (!sw_.abbreviated)
        Add(kStylePlain, item.Name, item.Value);
    }
    // The embedded JPEG is shown as a movie's is.
    if (r.ThumbOffset != 0 && r.ThumbLength != 0) ShowJpegThumbnail(r.ThumbOffset, r.ThumbLength);
    const ItemSpan xmp = FindCanonVrdXmp(f_);
    xmp_.Note(xmp.offset, xmp.length);
    return Next::kStop;
  }

  Next ShowPsd(const FileKind& kind) {
    TMakerResult& r = rec_.container;
    base_ = 0;
    Add(kStyleCaption, kind.caption);
    ReadPhotoshopHeader(f_, false, 0, r);
    AddRows(r, kStylePlain);
    embedded_jpeg_ = {};
    if (r.LinkOffset != 0) {
      // The resources' Exif block, when they hold one, is the TIFF path's.
      const ResourceFindings found = ShowResources({r.LinkOffset, r.LinkSize}, false, true);
      embedded_jpeg_ = found.thumbnail;
      if (found.exif_base != 0) base_ = found.exif_base;
    }
    return Next::kTiffPath;
  }

  Next ShowDicom(const FileKind& kind) {
    TMakerResult& r = rec_.container;
    f_.Seek(0);
    int64_t p = FindDicomPrefix(f_);
    if (p == -1) {
      Add(kStyleDetail, kErrorCaption, kind.missing);
    } else {
      Add(kStyleCaption, kind.caption);
      ReadDICOM(f_, true, static_cast<uint64_t>(p), r);
      AddRows(r, kStylePlain);
    }
    return Next::kStop;
  }

  // A HEIF image's header rows; its Exif item goes the TIFF path.
  Next ShowHeif(const FileKind& kind) {
    // An AVIF is a HEIF of AV1 images.
    Add(kStyleCaption, IsAvif(f_) ? "AVIF 情報" : kind.caption);
    HeifItems items = ReadHeif(f_, rec_.container);
    AddRows(rec_.container, kStyleKey);
    xmp_.Note(items.xmp.offset, items.xmp.length);
    NoteIcc(items.icc);
    EmbeddedMetadata found;
    found.exif_tiff_pos = items.exif_tiff;
    found.exif_block = std::move(items.exif_block);
    return ExifOf(found);
  }

  // A CR3's blocks are TIFF blocks of their own, each with its own header:
  // IFD0, the Exif IFD, the Canon maker note and the GPS IFD go the steps
  // of the TIFF path one by one, each from its block's header.
  Next ShowCr3(const FileKind& kind) {
    Add(kStyleCaption, kind.caption);
    const Cr3Parts parts = ReadCr3(f_, rec_.container);
    AddRows(rec_.container, kStyleKey);
    const ItemSpan xmp = FindMovieXmp(f_);
    xmp_.Note(xmp.offset, xmp.length);
    auto enter = [this](uint64_t tiff) {
      if (tiff == 0 || tiff > UINT32_MAX) return false;
      base_ = static_cast<uint32_t>(tiff);
      return ReadTiffHeader();
    };
    if (enter(parts.ifd0)) {
      ShowMain();
      ShowIFD0Blocks();
    }
    if (enter(parts.exif)) {
      const uint32_t exif_base = base_;
      const bool exif_intel = intel_;
      main_.ExifIFD = ifd0_offset_;
      ShowSub();
      if (enter(parts.gps)) {
        main_.GPSIFD = ifd0_offset_;
        ShowGps();
      }
      if (enter(parts.maker_note)) {
        sub_.MakerNoteIFD = ifd0_offset_;
        sub_.MakerNoteSize = 0;  // a note of its own, not an Exif MakerNote
        ShowMakerNotes();
      }
      if (!sw_.abbreviated && sub_.InteropIFD != 0)
        AddInteropRows(f_, exif_intel, exif_base, sub_.InteropIFD, rec_.block, tree_);
    }
    ShowJpegThumbnail(parts.thumbnail.offset, parts.thumbnail.length);
    return Next::kStop;
  }

  // Reads the byte order and magic at `tiff_base`, leaving the file after
  // the magic; false when they are not a TIFF header. 42 is accepted in
  // both orders, and "OR"/"RO" as Olympus writes them in either order.
  bool ReadByteOrderAndMagic(uint64_t tiff_base, bool& intel) {
    f_.Seek(tiff_base);
    std::string order = ReadRaw(f_, 2);
    if (order != "II" && order != "MM") return false;
    intel = order == "II";
    std::string magic = ReadRaw(f_, 2);
    std::string forty_two = intel ? std::string("\x2A\x00", 2) : std::string("\x00\x2A", 2);
    return magic == forty_two || magic == "OR" || magic == "RO";
  }

  // The raw forms of a TIFF header: Panasonic's "IIU\0" (magic 0x55, IFD0
  // with tags of its own) and Olympus' "IIRS".
  bool ReadRawTiffHeader() {
    f_.Seek(base_);
    const std::string header = ReadRaw(f_, 4);
    panasonic_raw_ = header == std::string("IIU\0", 4);
    if (!panasonic_raw_ && header != "IIRS") return false;
    intel_ = true;
    return true;
  }

  bool ReadTiffHeader() {
    if (!ReadByteOrderAndMagic(base_, intel_) && !ReadRawTiffHeader()) {
      Add(kStyleDetail, kErrorCaption, kNoExif);
      return false;
    }
    ifd0_offset_ = ReadValue(f_, intel_, named_ && named_->short_ifd0_offset ? 2 : 4);
    return true;
  }

  void ShowMain() {
    Add(kStyleCaption, "メイン情報");
    const IfdTable table = panasonic_raw_ ? IfdTable::kPanasonicRaw : IfdTable::kTiff;
    ReadIFD(f_, intel_, base_, uint64_t{base_} + ifd0_offset_, maker_code_, temp_, main_, makers_,
            table);
    // IFD0's own JPEG, and one it points to by a tag of its own (IFD1 will
    // reuse the record).
    ifd0_jpeg_ = {main_.ThumbOffset, main_.ThumbLength};
    if (temp_.ICCSize != 0) icc_.Note(uint64_t{base_} + temp_.ICCOffset, temp_.ICCSize);
    preview_jpeg_ = {temp_.PreviewOffset, temp_.PreviewLength};
    main_.NextIFD = ReadValue(f_, intel_, 4);
    if (temp_.Photometric == 2) {
      try {
        page_.Thumbnail =
            ReadRgbThumbnail(f_, intel_, base_, uint64_t{base_} + ifd0_offset_, temp_);
      } catch (...) {
        page_.Thumbnail.reset();
      }
    }
    AddStyledRows(main_, &TIFDItem::Style, [](const TIFDItem&) {});
  }

  void ShowIFD0Blocks() {
    xmp_.Note(temp_.XmpPos, temp_.XmpLength);
    if (temp_.KodakCameraInfoIFD != 0) {
      ReadIFD(f_, intel_, base_, uint64_t{base_} + temp_.KodakCameraInfoIFD, maker_code_,
              rec_.temp2, rec_.other, makers_);
      Add(kStyleCaption, "Kodak CameraInfo IFD");
      AddRows(rec_.other, kStyleDetail);
    }
    uint32_t listed = std::min<uint32_t>(temp_.SubIFDCount, kListedIFDCapacity);
    for (uint32_t i = 0; i < listed; ++i) {
      const ListedIfdName name = temp_.SubIFDName[i];
      const uint32_t offset = temp_.SubIFDOffset[i];
      if (name.kind == ListedIfd::kPrintIm) {
        if (!sw_.pim) continue;
        ShowPrintIMBlock(offset);
      } else if (!sw_.abbreviated) {
        ReadIFD(f_, intel_, base_, uint64_t{base_} + offset, maker_code_, rec_.temp2, rec_.other,
                makers_);
        Add(kStyleCaption, ListedIfdCaption(name));
        AddRows(rec_.other, kStyleDetail);
      }
    }
    if (temp_.PhotoshopPos != 0) {
      // The tag holds a bare run of resources, names length-prefixed; the
      // IPTC shown is the IPTC tag's.
      embedded_jpeg_ = ShowResources({temp_.PhotoshopPos, temp_.PhotoshopCount}, false, false).thumbnail;
    }
    if (sw_.iptc && temp_.IPTCPos != 0) ShowIptc({temp_.IPTCPos, temp_.IPTCSize});
  }

  void ShowSub() {
    Add(kStyleCaption, "サブ情報");
    ReadIFD(f_, intel_, base_, uint64_t{base_} + main_.ExifIFD, maker_code_, temp_, sub_, makers_);
    AddStyledRows(sub_, &TIFDItem::ExifStyle, [this](const TIFDItem& item) {
      if (item.Tag == 0x9286) {
        page_.NameEdit = " " + item.Name;
        page_.Memo1 = item.Value;
      }
    });
  }

  void ShowGps() {
    if (main_.GPSIFD == 0) return;
    Add(kStyleCaption, "GPS情報");
    TMakerResult& gps = rec_.block;
    const GpsFix fix = ReadGPS(f_, intel_, base_, uint64_t{base_} + main_.GPSIFD, gps);
    bool latitude_row = false;
    AddStyledRows(gps, &TIFDItem::Style, [&](const TIFDItem& item) {
      if (item.Tag == 2) latitude_row = true;
    });
    if (latitude_row) SetMapFields(fix);
  }

  // A movie's location, shown as a photo's GPS IFD would be.
  void ShowMovieLocation(const std::optional<GpsFix>& location) {
    if (!location || !location->latitude.decoded) return;
    TMakerResult& gps = rec_.block;
    AddGpsRows(*location, gps);
    Add(kStyleCaption, "GPS情報");
    AddStyledRows(gps, &TIFDItem::Style, [](const TIFDItem&) {});
    SetMapFields(*location);
  }

  // The map link and coordinates, only for a position whose latitude and
  // longitude were both decoded.
  void SetMapFields(const GpsFix& fix) {
    const std::optional<MapLink> link = MapLinkOf(fix);
    if (!link) return;
    page_.MapURL = std::string(kWebMapEndpoint) + link->query;
    page_.ShowMapEnabled = true;
    page_.MapLon = link->longitude;
    page_.MapLat = link->latitude;
    page_.MapfannetEnabled = true;
  }

  // The maker note's rows, its thumbnail IFD and its linked IFD. Answers
  // the PrintIM offset the note reports (relative to the TIFF header; -1:
  // search the file). The embedded JPEG it reports replaces any found
  // before; so does its absence, once a note was decoded.
  int64_t ShowMakerNotes() {
    TMakerResult& r = rec_.maker;
    int64_t print_im = 0;
    if (maker_code_ == MakerCode::kToshibaHex) {
      ReadToshibaBlock(sub_.MakerNoteText, r);
      embedded_jpeg_ = {};
      print_im = r.PrintIMOffset;
      if (r.Count != 0) {
        Add(kStyleCaption, kMakerCaption);
        AddRows(r, kStyleDetail);
      }
    }
    if (sub_.MakerNoteIFD == 0 || !IsMakerNoteDecodable(maker_code_)) return print_im;
    const bool maker_intel = MakerNoteIntel(maker_code_, intel_, sub_.MakerNoteText);
    // Every maker counts from the TIFF header; Fujifilm notes find their
    // own start.
    const uint64_t maker_note = uint64_t{base_} + sub_.MakerNoteIFD;
    const MakerNoteExtent extent{uint64_t{base_} + sub_.MakerNoteOffset, sub_.MakerNoteSize};
    const LinkedMakerIfd link =
        ReadMakerNote(f_, maker_intel, base_, maker_note, maker_code_, r, extent, &rec_.maker_groups);
    embedded_jpeg_ = {r.ThumbOffset, r.ThumbLength};
    print_im = r.PrintIMOffset;
    if (r.Count != 0 && ShowsAnyRow(r)) {
      Add(kStyleCaption, kMakerCaption);
      AddMakerRows(r);
    }
    for (MakerGroup& group : rec_.maker_groups.Groups()) {
      if (group.rows.Count == 0 || !ShowsAnyRow(group.rows)) continue;
      Add(kStyleCaption, kMakerCaption, "(" + group.caption + ")");
      AddStyledRows(group.rows, &TIFDItem::Style, [](const TIFDItem&) {});
    }
    if (r.InnerIFD != 0) {
      // Nikon's thumbnail IFD counts from the TIFF header of its maker note.
      uint32_t inner_base = base_;
      bool inner_intel = maker_intel;
      if (auto header = FindEmbeddedTiffHeader(f_, maker_code_, maker_note)) {
        inner_base = static_cast<uint32_t>(header->position);
        inner_intel = header->intel;
      }
      ReadIFD(f_, inner_intel, inner_base, uint64_t{base_} + r.InnerIFD, maker_code_, temp_,
              rec_.other, makers_);
      Add(kStyleCaption, kMakerCaption, "(サムネイル情報 IFD)");
      AddRows(rec_.other, kStyleDetail);
    }
    if (link.offset != 0) {
      ReadMakerNote(f_, maker_intel, base_, uint64_t{base_} + link.offset, link.code, rec_.block);
      Add(kStyleCaption, kMakerCaption,
          link.code == MakerCode::kRicohCameraInfo ? "(Ricoh Camera Info IFD)" : "");
      AddRows(rec_.block, kStyleDetail);
    }
    return print_im;
  }

  static bool HeldBack(int32_t tag) {
    return tag >= kCustomFunctionFirst && tag < kCustomFunctionEnd;
  }

  // The abbreviated view leaves out a maker group whose rows are all
  // detail rows, caption and all, rather than show an empty heading.
  bool ShowsAnyRow(const TMakerResult& r) const {
    if (!sw_.abbreviated) return true;
    for (int32_t i = 0; i < std::min<int32_t>(r.Count, kRowCapacity); ++i) {
      const TIFDItem& item = r.Items[static_cast<size_t>(i)];
      if (item.Style != kStyleDetail) return true;
    }
    return false;
  }

  void AddMakerRows(TMakerResult& r) {
    auto held_back = [](int32_t tag) { return HeldBack(tag); };
    const int32_t count = std::min<int32_t>(r.Count, kRowCapacity);
    bool any_held = false;
    for (int32_t i = 0; i < count; ++i) {
      TIFDItem& item = r.Items[static_cast<size_t>(i)];
      if (held_back(item.Tag)) {
        any_held = true;
        continue;
      }
      if (item.Style == kStyleDetail && sw_.abbreviated) continue;
      Add(item.Style, item);
    }
    if (!any_held) return;
    for (int32_t i = 0; i < count; ++i) {
      TIFDItem& item = r.Items[static_cast<size_t>(i)];
      if (!held_back(item.Tag)) continue;
      int style = item.Style;
      if (item.Tag == kCustomFunctionFirst) style = kStyleCaption;
      if (style == kStyleDetail && sw_.abbreviated) continue;
      Add(style, item);
    }
  }

  void ShowPrintIM(int64_t offset) {
    if (offset == -1) {
      f_.Seek(0);
      if (!ScanSignature(f_, "PrintIM").empty())
        offset = static_cast<int64_t>(f_.Position()) - base_ - 7;
      else
        offset = 0;
    }
    if (sw_.pim && offset != 0) ShowPrintIMBlock(offset);
  }

  // A PrintIM block at `offset` from the TIFF header: PIM情報, outside the
  // abbreviated view.
  void ShowPrintIMBlock(int64_t offset) {
    TMakerResult& r = rec_.block;
    ReadPrintIM(f_, intel_, base_, offset, maker_code_, main_.MakerNoteText, r);
    if (r.Count != 0 && !sw_.abbreviated) {
      Add(kStyleCaption, "PIM情報");
      AddRows(r, kStyleDetail);
    }
  }

  // A thumbnail found before IFD1 is the one shown: an AVI's in IFD0
  // (counted from the TIFF header), or the last one Photoshop resources, a
  // container or a maker note reported. IFD1's rows are shown all the same;
  // its thumbnail is the next choice, then a raw's preview.
  void ShowThumbnail() {
    Block earlier = embedded_jpeg_;
    if (named_ && named_->reader == KindReader::kAvi && main_.ThumbOffset != 0)
      earlier = {uint64_t{base_} + main_.ThumbOffset, main_.ThumbLength};
    if (earlier.pos != 0) ShowJpegThumbnail(earlier.pos, earlier.len);
    if (main_.NextIFD != 0) {
      ReadIFD(f_, intel_, base_, uint64_t{base_} + main_.NextIFD, maker_code_, temp_, main_,
              makers_);
      if (!sw_.abbreviated) {
        Add(kStyleCaption, "サムネイル情報");
        AddRows(main_, kStyleDetail);
      }
      if (earlier.pos == 0 && main_.ThumbOffset != 0 && main_.ThumbLength != 0) {
        ShowJpegThumbnail(uint64_t{base_} + main_.ThumbOffset, main_.ThumbLength);
        if (page_.ThumbLen != 0) return;
      }
    }
    if (earlier.pos != 0) return;
    if (panasonic_raw_ || (named_ && named_->preview_from_ifd0)) ShowRawPreview();
  }

  // A JFXX thumbnail is shown when the run found no other, also when a
  // later step ended it early.
  void ShowJfxxThumbnail(Block jfxx) {
    if (jfxx.pos == 0 || page_.ThumbLen != 0 || page_.Thumbnail) return;
    ShowJpegThumbnail(jfxx.pos, jfxx.len);
  }

  // A raw file's embedded JPEG preview, where IFD1 gave no thumbnail: IFD0's
  // own JPEG, the JPEG a tag of IFD0 holds (JpgFromRaw), or the first
  // reduced-resolution sub-IFD that holds a JPEG. Only a block that starts
  // as a JPEG stream does (SOI) is taken.
  void ShowRawPreview() {
    if (ShowPreviewIfJpeg(ifd0_jpeg_) || ShowPreviewIfJpeg(preview_jpeg_)) return;
    if (ifd0_offset_ == 0) return;
    // The sub-IFDs IFD0 lists, walked again quietly (IFD1 reused the lists).
    TempData& temp2 = rec_.temp2;
    TSubIFDResult& other = rec_.other;
    MakerCode maker_code = maker_code_;
    ReadIFD(f_, intel_, base_, uint64_t{base_} + ifd0_offset_, maker_code, temp2, other);
    std::vector<uint32_t> sub_ifds;
    const uint32_t listed = std::min<uint32_t>(temp2.SubIFDCount, kListedIFDCapacity);
    for (uint32_t i = 0; i < listed; ++i)
      if (temp2.SubIFDName[i].kind == ListedIfd::kSubIfd) sub_ifds.push_back(temp2.SubIFDOffset[i]);
    for (uint32_t offset : sub_ifds) {
      // Facts a walk does not clear must not come from the last one.
      temp2.NewSubFileType = 0;
      temp2.StripByteCount = 0;
      ReadIFD(f_, intel_, base_, uint64_t{base_} + offset, maker_code, temp2, other);
      if (ShowPreviewIfJpeg({other.ThumbOffset, other.ThumbLength})) return;
      const bool reduced = (temp2.NewSubFileType & 1) != 0;
      const bool jpeg = temp2.Compression == 6 || temp2.Compression == 7;
      if (reduced && jpeg && ShowPreviewIfJpeg({temp2.StripOffset, temp2.StripByteCount}))
        return;
    }
  }

  // A block relative to the TIFF header.
  struct RelativeBlock {
    uint32_t offset = 0;
    uint32_t length = 0;
  };

  bool ShowPreviewIfJpeg(RelativeBlock block) {
    if (block.offset == 0 || block.length < 2) return false;
    const uint64_t position = uint64_t{base_} + block.offset;
    if (position > f_.Size() || f_.Size() - position < block.length) return false;
    f_.Seek(position);
    if (ReadBigEndian(f_, 2) != 0xFFD8) return false;
    ShowJpegThumbnail(position, block.length);
    return page_.ThumbLen != 0;
  }

  // Records the embedded JPEG for the front ends, which decode it when they
  // show it. A thumbnail that does not lie wholly inside the file is none.
  void ShowJpegThumbnail(uint64_t position, uint64_t length) {
    if (!record_thumbnail_) return;
    if (length == 0 || position > f_.Size() || length > f_.Size() - position) return;
    page_.ThumbPos = position;
    page_.ThumbLen = length;
  }

  void ShowKodakMeta(uint64_t meta_pos) {
    if (meta_pos == 0) return;
    const uint64_t meta_base = meta_pos + 2;
    bool intel = false;
    if (!ReadByteOrderAndMagic(meta_base, intel)) return;
    intel_ = intel;
    uint32_t offset = ReadValue(f_, intel_, 4);
    const auto meta_base32 = static_cast<uint32_t>(meta_base);
    ReadIFD(f_, intel_, meta_base32, meta_base + offset, maker_code_, temp_, rec_.other, makers_);
    Add(kStyleCaption, "Kodak Meta IFD");
    AddRows(rec_.other, kStyleDetail);
    uint32_t listed = std::min<uint32_t>(temp_.SubIFDCount, kListedIFDCapacity);
    for (uint32_t i = 0; i < listed; ++i) {
      MakerCode code = MakerCode::kNone;
      if (temp_.SubIFDName[i].kind == ListedIfd::kKodakSpecialEffects) code = MakerCode::kKodakEffects;
      if (temp_.SubIFDName[i].kind == ListedIfd::kKodakBorders) code = MakerCode::kKodakBorders;
      if (code == MakerCode::kNone) continue;
      ReadMakerNote(f_, intel_, meta_base32, meta_base + temp_.SubIFDOffset[i], code,
                    rec_.block);
      Add(kStyleCaption, ListedIfdCaption(temp_.SubIFDName[i]));
      AddRows(rec_.block, kStyleDetail);
    }
  }

  Reader& f_;
  const std::string ext_;
  const FileKind* named_;  // the row that lists the file's extension, if any
  const LoadSwitches& sw_;
  InfoTree& tree_;
  PageFields& page_;

  LoaderRecords& rec_;
  // The two IFD results later steps read, and the side results every IFD
  // walk of the TIFF path adds to.
  TSubIFDResult& main_;
  TSubIFDResult& sub_;
  TempData& temp_;

  const MakerIdentification* makers_ = &MakerNoteIdentification();
  const FileKind* box_file_ = nullptr;  // the ISO base media row the file is, if any
  uint32_t base_ = 12;  // the TIFF header (absolute)
  bool intel_ = false;
  MakerCode maker_code_ = MakerCode::kNone;
  uint32_t ifd0_offset_ = 0;
  // The embedded JPEG thumbnail the last Photoshop resources, container or
  // maker note reported (absolute).
  Block embedded_jpeg_;
  ContentNameTable content_names_;
  // A Panasonic raw (its IFD0 has tags of its own), and its previews: IFD0's
  // own JPEG and the one a tag of IFD0 holds.
  bool panasonic_raw_ = false;
  RelativeBlock ifd0_jpeg_;
  RelativeBlock preview_jpeg_;
  XmpPlaces xmp_;  // where the XMP packet lies
  IccPlace icc_;   // where the ICC profile lies (the first one found)
  // False when the thumbnail is not this run's to record: a block decoded
  // into memory has no place in the file, and a raw's embedded JPEG leaves
  // the raw's preview in place.
  bool record_thumbnail_ = true;
};

// A file that gave no row at all and is no JPEG stream (which may hold
// nothing but its picture) is of a kind we do not read: one row says so,
// with its first bytes.
void ShowUnsupported(Reader& f, InfoTree& tree) {
  f.Seek(0);
  const std::string head = ReadRaw(f, static_cast<int64_t>(std::min<uint64_t>(f.Size(), 8)));
  if (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
      static_cast<unsigned char>(head[1]) == 0xD8)
    return;
  std::string value = kUnsupported;
  if (head.empty()) {
    value += " (空のファイル)";
  } else {
    value += " (先頭:";
    for (char c : head) value += " " + HexBytes(std::string_view(&c, 1));
    if (f.Size() > head.size()) value += " …";
    value += ")";
  }
  tree.AddRow(kStyleCaption, kFileKindCaption, value);
}

void Reset(const std::string& path, InfoTree& tree, PageFields& page) {
  tree.Clear();
  page = PageFields{};
  page.FileFolder = FolderOf(path);
  page.NameEdit = " 項目名";
}

}  // namespace

std::string LowerExtension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t sep = path.find_last_of("/\\");
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return {};
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

Loader::Loader() : records_(std::make_unique<LoaderRecords>()) {}
Loader::~Loader() = default;

void Loader::LoadFrom(Reader& f, const std::string& path, const LoadSwitches& switches,
                      InfoTree& tree, PageFields& page) {
  TreeUpdate update(tree);
  Reset(path, tree, page);
  try {
    Run run(f, path, switches, tree, page, *records_);
    run.Steps();
  } catch (...) {
    // A truncated file, an offset past the end or an allocation failure ends
    // the run quietly with the rows added so far.
  }
  if (tree.size() != 0) return;
  try {
    ShowUnsupported(f, tree);
  } catch (...) {
  }
}

void Loader::Load(const std::string& path, const LoadSwitches& switches, InfoTree& tree,
                  PageFields& page) {
  TreeUpdate update(tree);
  Reset(path, tree, page);
  std::unique_ptr<FileReader> f;
  try {
    f = FileReader::Open(path);
  } catch (...) {
  }
  if (!f) {
    tree.AddRow(kStyleDetail, kErrorCaption, kCannotOpen);
    return;
  }
  LoadFrom(*f, path, switches, tree, page);
}

void Load(const std::string& path, const LoadSwitches& switches, InfoTree& tree,
          PageFields& page) {
  Loader().Load(path, switches, tree, page);
}

void LoadFrom(Reader& f, const std::string& path, const LoadSwitches& switches, InfoTree& tree,
              PageFields& page) {
  Loader().LoadFrom(f, path, switches, tree, page);
}

}  // namespace kelvane
