// The Kelvane page hosted as Explorer hosts it, on real corpus files: the
// list shows the engine's rows with their styles, the switches rebuild it,
// the settings are written on close and read back, copy fills the
// clipboard, selection fills the summary, the map application is reached
// (or its absence reported once). Then the page as a user drives it: the
// save dialogs and their prompts and messages, the menu following the file,
// the keyboard, an idle page, the layout at the DPI at hand and the text in
// the locale at hand. Pages, menus and prompts are saved as screenshots.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/loader/loader.h"
#include "page/export_format.h"
#include "page/file_names.h"
#include "page/page_items.h"
#include "page/settings.h"
#include "page/win32/about_box.h"
#include "page/win32/page_font.h"
#include "page/win32/page_ids.h"
#include "page/win32/page_window.h"
#include "page/win32/row_colours.h"
#include "page/win32/win32_platform.h"
#include "tests/windows/support/page_host.h"

namespace kelvane::wintest {
namespace {

// The key the page reads its settings from until it has written its own; tests plant values here
// to stand for an earlier install, and the settings test checks that the page never adds to it.
const std::wstring kReadKey = L"Software\\Tarnwell\\Kelvane";
// The key the page writes its settings to; tests read it back with RegText once the page that
// wrote it has been destroyed or closed.
const std::wstring kWriteKey = L"Software\\Tarnwell\\Kelvane_Prop";

// Finds the entry's position in kPopupMenu and turns that index into the command the page takes,
// so tests drive menu items exactly as a menu click would.
int CommandOf(MenuId id) {
  for (size_t i = 0; i < kPopupMenu.size(); ++i)
    if (kPopupMenu[i].id == id) return page::MenuCommand(i);
  // An id that is not in kPopupMenu gives -1.
  return -1;
}

// The rows the engine gives for `path`, as the list should show them:
// cut at the first NUL, in UTF-16.
std::vector<ListRow> EngineRows(const std::wstring& path, const LoadSwitches& switches = {}) {
  // Runs the same loader the page runs, with the same switches, so the expected list is built
  // independently of the page and compared row by row.
  InfoTree tree;
  PageFields fields;
  // Only the tree is used here; the fields are filled but not read.
  Load(text::WideToUtf8(path), switches, tree, fields);
  std::vector<ListRow> rows;
  for (const TreeRow& r : tree.Rows()) {
    // find returns npos when there is no NUL, and substr(0, npos) keeps the whole text; "ABC\0D"
    // becomes "ABC".
    rows.push_back({r.style, text::Utf8ToWide(r.name.substr(0, r.name.find('\0'))),
                    text::Utf8ToWide(r.value.substr(0, r.value.find('\0')))});
  }
  return rows;
}

// RegSetKeyValueW creates the key if it is missing, so a test can plant a value in an empty tree.
void SetUserText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  // The size is in bytes and counts the terminating NUL: "on" is 3 wide characters, so 6 bytes.
  RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Each test starts and ends with the whole settings tree above both keys deleted, so no choice
// saved by one test, or by a real install on the machine, reaches the next.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    // CorpusFile is probed with a dummy name; an empty result means the corpus folder is not
    // configured, and the test is skipped.
    if (CorpusFile("x").empty()) GTEST_SKIP() << "KELVANE_CORPUS is not set";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The common controls are registered before any page is created, since the page builds a list
    // view and toolbar buttons from these classes.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Clears every setting under the settings tree, so each page starts from defaults unless the
    // test plants values itself.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwell");
    ASSERT_TRUE(dll_.Load());
  }
  void TearDown() override {
    // Every page closed has released its objects: the module may unload.
    if (dll_.module) {
      EXPECT_EQ(dll_.CanUnloadNow(), S_OK);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwell");
    CoUninitialize();
  }
  PropModule dll_;
};

// The page's list must match the engine's rows in count, style, name and value for every file;
// SCOPED_TRACE names the file in each failure.
TEST_F(Page, ListShowsTheEngineRowsForEveryOfferedCorpusFile) {
  const char* files[] = {"Canon.jpg",    "Nikon.nef",  "QuickTime.mov", "FujiFilm.raf",
                         "GPS.jpg",      "IPTC.jpg",   "CanonRaw.cr2",  "CanonRaw.crw",
                         "DNG.dng",      "Photoshop.psd", "Minolta.mrw", "ExifTool.tif",
                         "Olympus.jpg",  "FLIR.jpg"};
  for (const char* name : files) {
    SCOPED_TRACE(name);
    const std::wstring path = CorpusFile(name);
    PageHost host(dll_, path);
    ASSERT_TRUE(host.ok());
    const std::vector<ListRow> expected = EngineRows(path);
    const std::vector<ListRow> shown = host.Rows();
    // Without this, an engine that gave no rows and a page that showed none would pass the
    // comparison.
    ASSERT_FALSE(expected.empty());
    // ASSERT rather than EXPECT, so the loop below never indexes past the shorter list.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].style, expected[i].style) << "row " << i;
      EXPECT_EQ(shown[i].name, expected[i].name) << "row " << i;
      EXPECT_EQ(shown[i].value, expected[i].value) << "row " << i << " " << text::WideToUtf8(shown[i].name);
    }
  }
}

TEST_F(Page, ScreenshotsOfAJpegARawAndAMovie) {
  // Each screenshot is written to ArtifactFolder and its path printed, for a person to look at;
  // the only check is that saving worked.
  for (const char* name : {"FLIR.jpg", "Nikon.nef", "QuickTime.mov", "FujiFilm.raf", "GPS.jpg"}) {
    SCOPED_TRACE(name);
    PageHost host(dll_, CorpusFile(name));
    ASSERT_TRUE(host.ok());
    // Select the first basic or key row so the summary shows it.
    const auto rows = host.Rows();
    // Stops at the first match, so at most one row is selected and the summary shows that row.
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].style == 0 || rows[i].style == 1) {
        ListView_SetItemState(host.list(), static_cast<int>(i), LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        break;
      }
    }
    // Gives the page time to handle the selection change and repaint before the capture.
    Pump(400);
    // The file name is part of the image name, so each file's screenshot is kept separately.
    const std::wstring png = ArtifactFolder() + L"page-" + text::Utf8ToWide(name) + L".png";
    EXPECT_TRUE(SaveScreenshot(host.sheet(), png)) << text::WideToUtf8(png);
    std::printf("screenshot: %s\n", text::WideToUtf8(png).c_str());
  }
}

// PopupMenu1 dropped down from "オプション", with the map items enabled.
HWND g_sheet_for_menu = nullptr;
// Shared with the timer callback, which receives no user data: the flag stops repeated captures,
// the path says where to save.
bool g_menu_seen = false;
std::wstring g_menu_png;
// #32768 is the window class of popup menus; the first visible one is captured together with the
// sheet, then EndMenu closes it and returning FALSE stops the enumeration.
BOOL CALLBACK FindMenu(HWND window, LPARAM) {
  wchar_t cls[16] = {};
  GetClassNameW(window, cls, 16);
  // Only a visible menu counts, so a hidden menu window of the class is passed over.
  if (lstrcmpW(cls, L"#32768") == 0 && IsWindowVisible(window)) {
    RECT sheet, menu;
    GetWindowRect(g_sheet_for_menu, &sheet);
    GetWindowRect(window, &menu);
    RECT both;
    UnionRect(&both, &sheet, &menu);
    g_menu_seen = SaveScreenRect(both, g_menu_png);
    // Closing the menu ends its modal loop, which lets the command that opened it return to the
    // test.
    EndMenu();
    return FALSE;
  }
  return TRUE;
}
// While the menu is open the thread runs the menu's own message loop, so a thread timer is the
// only way test code runs then; once a menu has been seen, later ticks do nothing.
void CALLBACK CaptureMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_menu_seen) EnumWindows(FindMenu, 0);
}

TEST_F(Page, ScreenshotOfThePopupMenu) {
  PageHost host(dll_, CorpusFile("GPS.jpg"));
  ASSERT_TRUE(host.ok());
  g_sheet_for_menu = host.sheet();
  g_menu_seen = false;
  g_menu_png = ArtifactFolder() + L"page-popup-menu.png";
  // A timer with no window has its callback called from whichever message loop dispatches it, here
  // the menu's, every 300 ms.
  UINT_PTR timer = SetTimer(nullptr, 0, 300, CaptureMenu);
  host.Command(page::kIdToolbarButton971);  // returns when the menu closes
  KillTimer(nullptr, timer);
  EXPECT_TRUE(g_menu_seen);
}

// Each switch is checked against a fresh loader run with the same switch, and toggled a second
// time to show the list returns to the full set.
TEST_F(Page, SwitchesRerunTheLoaderAndRebuildTheList) {
  const std::wstring path = CorpusFile("IPTC.jpg");
  PageHost host(dll_, path);
  ASSERT_TRUE(host.ok());
  const auto full = EngineRows(path);
  ASSERT_EQ(host.Rows(), full);

  LoadSwitches brief;
  brief.abbreviated = true;
  host.Command(CommandOf(MenuId::MShowMin));
  EXPECT_EQ(host.Rows(), EngineRows(path, brief));
  // Confirms the abbreviated set really is smaller, so the equality above is not just the full
  // list compared with itself.
  EXPECT_LT(host.Rows().size(), full.size());
  host.Command(CommandOf(MenuId::MShowAll));
  EXPECT_EQ(host.Rows(), full);

  LoadSwitches no_iptc;
  no_iptc.iptc = false;
  host.Command(CommandOf(MenuId::MShowIPTC));
  EXPECT_EQ(host.Rows(), EngineRows(path, no_iptc));
  // Shows that IPTC.jpg has IPTC rows to lose, so turning the switch off changes the list.
  EXPECT_NE(host.Rows(), full);
  host.Command(CommandOf(MenuId::MShowIPTC));
  EXPECT_EQ(host.Rows(), full);

  LoadSwitches no_pim;
  no_pim.pim = false;
  host.Command(CommandOf(MenuId::PIM));
  EXPECT_EQ(host.Rows(), EngineRows(path, no_pim));
  host.Command(CommandOf(MenuId::PIM));
  EXPECT_EQ(host.Rows(), full);
}

// Same pattern as the switches test, on a file that has XMP rows.
TEST_F(Page, TheXmpSwitchRerunsTheLoaderWithoutTheXmpGroup) {
  const std::wstring path = CorpusFile("XMP.jpg");
  PageHost host(dll_, path);
  ASSERT_TRUE(host.ok());
  const auto full = EngineRows(path);
  ASSERT_EQ(host.Rows(), full);
  LoadSwitches no_xmp;
  no_xmp.xmp = false;
  host.Command(CommandOf(MenuId::MShowXMP));
  EXPECT_EQ(host.Rows(), EngineRows(path, no_xmp));
  // Proves the XMP group was actually removed, not only that both lists came out equal.
  EXPECT_LT(host.Rows().size(), full.size());
  host.Command(CommandOf(MenuId::MShowXMP));
  EXPECT_EQ(host.Rows(), full);
}

// Values planted in the read key shape the first page: AutoHide "on" corresponds to the
// abbreviated switch and ShowPIM "off" to no PIM rows, as the expected switches below state.
TEST_F(Page, SettingsComeFromKelvaneUntilThePageHasWrittenKelvaneProp) {
  SetUserText(kReadKey, L"AutoHide", L"on");
  SetUserText(kReadKey, L"ShowPIM", L"off");
  const std::wstring path = CorpusFile("Canon.jpg");
  {
    PageHost host(dll_, path);
    ASSERT_TRUE(host.ok());
    LoadSwitches read;
    read.abbreviated = true;
    read.pim = false;
    EXPECT_EQ(host.Rows(), EngineRows(path, read));
    // The thumbnail image sits on a panel; that parent is what the panel command shows and hides.
    HWND panel2 = GetParent(host.Control(page::kIdThumbnailImage));
    ASSERT_NE(panel2, nullptr);
    EXPECT_TRUE(IsWindowVisible(panel2));
    host.Command(page::kIdMShowPanel);
    EXPECT_FALSE(IsWindowVisible(panel2));
    // The list takes the panel's place.
    RECT list, page;
    GetWindowRect(host.list(), &list);
    GetClientRect(host.page(), &page);
    // With the panel hidden, the list spans the page's client height less the toolbar panel,
    // kPanel1Height scaled to the page's DPI.
    EXPECT_EQ(list.bottom - list.top,
              page.bottom - page::Scale(page::kPanel1Height, page::DpiOf(host.page())));
    // Both switches are turned off so that their written values differ from the defaults the plain
    // page writes later.
    host.Command(CommandOf(MenuId::MShowIPTC));
    host.Command(CommandOf(MenuId::MShowXMP));
  }
  // The host was destroyed at the closing brace, which is when the page writes; the values it took
  // from the read key come back out of the write key next to those changed here.
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"AutoHide"), L"on");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowIPTC"), L"off");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowXMP"), L"off");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowPIM"), L"off");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowPanel"), L"off");
  // The older key is left as it was.
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kReadKey, L"AutoHide"), L"on");
  // RegText returns an empty optional when the value is absent, so this proves the page wrote
  // nothing new into the read key.
  EXPECT_FALSE(RegText(HKEY_CURRENT_USER, kReadKey, L"ShowPanel").has_value());
  // Full view is written as an empty text.
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwell");
  PageHost plain(dll_, path);
  plain.Close();
  // An empty string is distinct from an absent value here, since RegText returns an optional.
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"AutoHide"), L"");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowXMP"), L"on");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kWriteKey, L"ShowPanel"), L"on");
}

// For each choice: the first page takes over the read key's choices, the test turns those back on
// and makes the one change, and two later pages must both show that change alone.
TEST_F(Page, EachChoiceSurvivesClosingAndReopeningTheDialog) {
  const std::wstring path = CorpusFile("IPTC.jpg");
  struct Case {
    const char* what;
    int command;
    LoadSwitches switches;
    bool panel;
  };
  LoadSwitches brief, no_iptc, no_xmp, no_pim;
  brief.abbreviated = true;
  no_iptc.iptc = false;
  no_xmp.xmp = false;
  no_pim.pim = false;
  const Case cases[] = {
      {"省略表示", CommandOf(MenuId::MShowMin), brief, true},
      {"IPTC情報表示", CommandOf(MenuId::MShowIPTC), no_iptc, true},
      {"XMP情報表示", CommandOf(MenuId::MShowXMP), no_xmp, true},
      {"PIM情報表示", CommandOf(MenuId::PIM), no_pim, true},
      {"サムネイル", page::kIdMShowPanel, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh tree per case, so one case's saved choice cannot show up in the next.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnwell");
    // An older install's choice is taken over by the first dialog only.
    SetUserText(kReadKey, L"ShowPanel", L"off");
    SetUserText(kReadKey, L"ShowPIM", L"off");
    {
      PageHost first(dll_, path);
      ASSERT_TRUE(first.ok());
      // Undoes the planted panel and PIM choices, so the case's command is the only difference
      // from the default view and the expected switches hold just that one change.
      first.Command(page::kIdMShowPanel);  // back on
      first.Command(CommandOf(MenuId::PIM));  // back on
      first.Command(c.command);
    }
    // The first reopening reads what the first page wrote; the second shows that reading and
    // closing again kept it, rather than the read key taking over a second time.
    for (int reopen = 0; reopen < 2; ++reopen) {
      PageHost again(dll_, path);
      ASSERT_TRUE(again.ok());
      EXPECT_EQ(again.Rows(), EngineRows(path, c.switches));
      // IsWindowVisible returns a BOOL; comparing with FALSE gives a bool to compare with the
      // case's flag.
      EXPECT_EQ(IsWindowVisible(GetParent(again.Control(page::kIdThumbnailImage))) != FALSE,
                c.panel);
    }
  }
}

// Returns the clipboard's Unicode text, an empty string when there is none, and a marker distinct
// from any copy when the clipboard cannot be opened.
std::wstring ClipboardText() {
  std::wstring text;
  // Opening fails while another window holds the clipboard; the marker then fails every comparison
  // instead of passing as an empty copy.
  if (!OpenClipboard(nullptr)) return L"<no clipboard>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = p;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// The three whole-list copies must equal ExportText for the same tree in UTF-8, widened to UTF-16
// as CF_UNICODETEXT holds it.
TEST_F(Page, CopyCommandsPutUnicodeTextOnTheClipboard) {
  const std::wstring path = CorpusFile("IPTC.jpg");
  PageHost host(dll_, path);
  ASSERT_TRUE(host.ok());
  InfoTree tree;
  PageFields fields;
  Load(text::WideToUtf8(path), {}, tree, fields);
  // The file name without its folder is passed to ExportText for the text it writes with the rows.
  const std::string name = FileNameOf(text::WideToUtf8(path));
  struct Case {
    MenuId id;
    ExportKind kind;
  };
  for (const Case c : {Case{MenuId::N2, ExportKind::kCopyAll}, {MenuId::N5, ExportKind::kCopyNames},
                       {MenuId::N6, ExportKind::kCopyValues}}) {
    host.Command(CommandOf(c.id));
    // The loader's tree is built once and reused for all three kinds.
    const std::wstring expected = text::Utf8ToWide(ExportText(c.kind, tree.Rows(), name, OutputEncoding::kUtf8));
    EXPECT_EQ(ClipboardText(), expected) << static_cast<int>(c.id);
  }
  // The selected row alone.
  const auto rows = host.Rows();
  // Style-3 rows are skipped so the copied line has the name-and-value form; the keyboard test
  // shows a style-3 row copies as its name alone.
  size_t pick = 0;
  while (pick < rows.size() && rows[pick].style == 3) ++pick;
  // Fails if every row has style 3, rather than selecting past the end.
  ASSERT_LT(pick, rows.size());
  // Only this row is selected, since the page starts with none selected.
  ListView_SetItemState(host.list(), static_cast<int>(pick), LVIS_SELECTED, LVIS_SELECTED);
  host.Command(CommandOf(MenuId::N1));
  // One selected row copies as its name, space, colon, space, its value, and CRLF.
  EXPECT_EQ(ClipboardText(), rows[pick].name + L" : " + rows[pick].value + L"\r\n");
  // find returns npos when the text is absent and a position when it appears later, so both pass;
  // only text that starts with that heading fails.
  EXPECT_NE(ClipboardText().find(L"ファイル名"), 0u);
}

// A caption row leaves the memo as it was; a basic row with a value shows that value.
TEST_F(Page, SelectingARowFillsTheMemoExceptOnCaptionRows) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  HWND memo = host.Control(page::kIdMemo1);
  ASSERT_NE(memo, nullptr);
  auto memo_text = [&] {
    // The buffer holds 8191 characters plus the NUL; a longer memo text is cut there.
    wchar_t buffer[8192] = {};
    GetWindowTextW(memo, buffer, 8192);
    return std::wstring(buffer);
  };
  EXPECT_EQ(memo_text(), L"");
  const auto rows = host.Rows();
  // Both indexes start at rows.size(), meaning not found; each is set once, at its first match.
  size_t basic = rows.size(), caption = rows.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].style == 0 && !rows[i].value.empty() && basic == rows.size()) basic = i;
    if (rows[i].style == 3 && i > 0 && caption == rows.size()) caption = i;
  }
  ASSERT_LT(basic, rows.size());
  ASSERT_LT(caption, rows.size());
  ListView_SetItemState(host.list(), static_cast<int>(basic), LVIS_SELECTED, LVIS_SELECTED);
  Pump(20);
  EXPECT_EQ(memo_text(), rows[basic].value);
  // Index -1 applies to every row, clearing the selection so the caption is the only row selected
  // next.
  ListView_SetItemState(host.list(), -1, 0, LVIS_SELECTED);
  ListView_SetItemState(host.list(), static_cast<int>(caption), LVIS_SELECTED, LVIS_SELECTED);
  Pump(20);
  // Still the basic row's value: selecting the caption did not change the memo.
  EXPECT_EQ(memo_text(), rows[basic].value);
}

// The stand-alone viewer beside the module starts on the quoted path: its
// window names the file (a path with spaces, cut at the first space when
// unquoted). When the installer test names the installed folder, the
// page comes from there and so does the viewer.
struct ViewerWindow {
  // The full window title to match, file name then program name.
  std::wstring title;
  HWND found = nullptr;
};

// Matches the viewer's frame class and exact title, records the window and returns FALSE to stop
// EnumWindows at the first match.
BOOL CALLBACK FindViewerWindow(HWND window, LPARAM param) {
  auto* find = reinterpret_cast<ViewerWindow*>(param);
  wchar_t cls[64] = {};
  GetClassNameW(window, cls, 64);
  if (lstrcmpW(cls, L"KelvaneViewerFrame") == 0 && TextOf(window) == find->title) {
    find->found = window;
    return FALSE;
  }
  return TRUE;
}

// Keeps the trailing separator: C:\a\b.dll gives C:\a\. With no separator, npos + 1 wraps to 0 and
// the result is empty.
std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// Spaces in both the folder and the file name mean an unquoted argument would be cut short, and
// the title would then not match.
TEST_F(Page, TheViewerButtonStartsKelvaneExeWithTheQuotedPath) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // A folder under the temp path whose name holds spaces; CreateDirectoryW fails harmlessly if it
  // is left from a previous run.
  const std::wstring folder = std::wstring(temp) + L"kelvane viewer start\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring path = folder + L"Canon copy.jpg";
  // FALSE lets the copy overwrite a file left from a previous run.
  ASSERT_TRUE(CopyFileW(CorpusFile("Canon.jpg").c_str(), path.c_str(), FALSE));
  {
    PageHost host(dll_, path);
    ASSERT_TRUE(host.ok());
    host.Command(page::kIdToolbarButton973);
    ViewerWindow find = {L"Canon copy.jpg - Kelvane"};
    // Polls every 100 ms for up to 200 rounds, 20 seconds in all, for the viewer to start and show
    // its window.
    for (int i = 0; i < 200 && !find.found; ++i) {
      Pump(100);
      EnumWindows(FindViewerWindow, reinterpret_cast<LPARAM>(&find));
    }
    ASSERT_NE(find.found, nullptr) << "Kelvane.exe did not show the file";
    DWORD process_id = 0;
    GetWindowThreadProcessId(find.found, &process_id);
    // SYNCHRONIZE allows the wait below; limited query rights suffice for
    // QueryFullProcessImageNameW.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    ASSERT_NE(process, nullptr);
    wchar_t image[MAX_PATH * 2] = {};
    DWORD size = MAX_PATH * 2;
    QueryFullProcessImageNameW(process, 0, image, &size);
    wchar_t dll[MAX_PATH * 2] = {};
    GetModuleFileNameW(dll_.module, dll, MAX_PATH * 2);
    // The viewer that runs must be the program beside the module the page was loaded from,
    // compared ignoring case.
    EXPECT_EQ(CompareStringOrdinal(image, -1, (FolderOf(dll) + L"Kelvane.exe").c_str(), -1, TRUE),
              CSTR_EQUAL)
        << text::WideToUtf8(image);
    // The viewer is closed and waited for, up to 20 seconds, so no process outlives the test or
    // holds the copied file.
    PostMessageW(find.found, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0);
    CloseHandle(process);
  }
  // The copy is deleted first, since RemoveDirectoryW only removes an empty folder.
  DeleteFileW(path.c_str());
  RemoveDirectoryW(folder.c_str());
}

// The about box: modal, with a caption, centred over the page, its lines
// one line of its font apart; closed by Escape.
struct AboutSeen {
  // What the timer callback saw of the about box while it was open, kept for the test to check
  // after the box has closed.
  HWND box = nullptr;
  RECT window = {};
  LONG_PTR style = 0;
  std::wstring caption;
};
AboutSeen g_about;
// Looks among this thread's windows for a visible one with the about caption and records its style
// and place; returning TRUE keeps looking, so the last match wins.
BOOL CALLBACK FindAbout(HWND window, LPARAM) {
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  if (IsWindowVisible(window) && std::wstring(caption) == page::kAboutCaption) {
    g_about.box = window;
    g_about.caption = caption;
    g_about.style = GetWindowLongPtrW(window, GWL_STYLE);
    GetWindowRect(window, &g_about.window);
  }
  return TRUE;
}
// The about box is modal, so this runs from its message loop: on the first tick that finds it, it
// waits, saves a screenshot, and posts IDCANCEL, the command a dialog gets from Escape.
void CALLBACK CaptureAbout(HWND, UINT, UINT_PTR, DWORD) {
  // Once the box is recorded, later ticks do nothing until the timer is killed.
  if (g_about.box) return;
  EnumThreadWindows(GetCurrentThreadId(), FindAbout, 0);
  if (!g_about.box) return;
  Pump(200);
  SaveScreenshot(g_about.box, ArtifactFolder() + L"about-box.png");
  // Posted, not sent, so the callback returns before the box begins to close.
  PostMessageW(g_about.box, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(Page, TheAboutBoxOpensModallyWithACaptionCentredOverThePage) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  // Away from the screen's centre, so that centring on the screen shows.
  SetWindowPos(host.sheet(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump(100);
  // Clears what an earlier run of the test in the same process recorded.
  g_about = {};
  UINT_PTR timer = SetTimer(nullptr, 0, 100, CaptureAbout);
  host.Command(page::kIdToolbarButton972);  // returns when the box is closed
  KillTimer(nullptr, timer);
  ASSERT_NE(g_about.box, nullptr);
  // The command has returned, so the recorded box must already be destroyed.
  EXPECT_FALSE(IsWindow(g_about.box));
  // Focus is returned to a control on the page once the box is gone.
  EXPECT_EQ(GetFocus(), host.Control(page::kIdStaticText1));
  EXPECT_EQ(g_about.style & WS_CAPTION, WS_CAPTION);
  RECT page;
  GetWindowRect(host.page(), &page);
  // Centres are halved with integer division, so the 2-pixel tolerance below absorbs rounding of
  // odd widths and heights.
  const LONG box_x = (g_about.window.left + g_about.window.right) / 2;
  const LONG box_y = (g_about.window.top + g_about.window.bottom) / 2;
  EXPECT_NEAR(box_x, (page.left + page.right) / 2, 2);
  EXPECT_NEAR(box_y, (page.top + page.bottom) / 2, 2);
}

// LayoutAbout with 6 lines at several DPIs and line heights: the lines are one line height apart,
// and nothing overlaps the pictures or the OK button.
TEST(AboutLayout, LinesFollowTheFontHeightAndNothingOverlaps) {
  struct Case {
    UINT dpi;
    int line_height;
  } cases[] = {{96, 12}, {96, 15}, {96, 24}, {144, 18}, {144, 30}, {192, 24}, {192, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " DPI, lines " << c.line_height << " high");
    // The third argument is the number of label lines, matching the 6 used for the bottom of the
    // last line below.
    const page::AboutLayout l = page::LayoutAbout(c.dpi, c.line_height, 6);
    EXPECT_EQ(l.line_step, c.line_height);
    // For example, at 96 DPI with 15-pixel lines the last line ends 90 pixels below the label's
    // top.
    const LONG last_line_bottom = l.label.y + 6 * l.line_step;
    EXPECT_LE(last_line_bottom, l.ok_button.top);
    EXPECT_LE(l.ok_button.bottom, l.client.cy);
    EXPECT_LE(l.top_picture.bottom, l.label.y);
    EXPECT_LE(l.left_picture.bottom, l.client.cy);
    EXPECT_LE(l.left_picture.right, l.label.x);
    // The width only scales with the DPI; the height may grow beyond the scaled design height when
    // lines are taller.
    EXPECT_EQ(l.client.cx, page::Scale(353, c.dpi));
    EXPECT_GE(l.client.cy, page::Scale(233, c.dpi));
  }
  // As designed: 12-pixel lines at 96 DPI.
  const page::AboutLayout design = page::LayoutAbout(96, 12, 6);
  // At the design DPI and line height the layout gives the design sizes exactly.
  EXPECT_EQ(design.client.cx, 353);
  EXPECT_EQ(design.client.cy, 233);
  EXPECT_EQ(design.ok_button.left, 240);
  EXPECT_EQ(design.ok_button.top, 200);
}

// --- The map application ----------------------------------------------------

struct MessageBoxes {
  // Filled by the message box watcher: how many boxes it answered, and the caption and text of the
  // last.
  int count = 0;
  std::wstring caption;
  std::wstring text;
};
MessageBoxes g_boxes;

// #32770 is the dialog window class; a message box among them is told apart by its text control,
// whose caption and text are recorded before IDOK is posted.
BOOL CALLBACK CloseMessageBox(HWND window, LPARAM) {
  wchar_t cls[32] = {};
  GetClassNameW(window, cls, 32);
  // Returning TRUE moves on to the next window of the thread.
  if (lstrcmpW(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  HWND text = GetDlgItem(window, 0xFFFF);
  if (!text) return TRUE;  // not a message box
  wchar_t buffer[256] = {};
  GetWindowTextW(window, buffer, 256);
  g_boxes.caption = buffer;
  GetWindowTextW(text, buffer, 256);
  g_boxes.text = buffer;
  ++g_boxes.count;
  // Posted, so the box closes through its own message loop after the enumeration has finished.
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

// Runs from a thread timer, which the modal loop of a message box also dispatches, so open boxes
// are answered while the command is still running.
void CALLBACK LookForMessageBoxes(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, 0);
}

struct MapServerModule {
  HMODULE module = nullptr;
  void(__cdecl* calls)(LONG*, LONG*, LONG*, LONG*, LONG*, LONG*, LONG*) = nullptr;
  void(__cdecl* reset)() = nullptr;
};

// The class registration key for the map server; the tests write it under HKLM and the fixture
// removes it from both hives.
const std::wstring kMapClsidKey = L"Software\\Classes\\CLSID\\{5D1D2834-92F9-4398-8177-4DD9E155B139}";

// Adds removal of the map server's registration to the Page fixture's cleanup, before the base
// class cleans up.
class MapApplication : public Page {
 protected:
  void TearDown() override {
    // The HKCU copy is deleted too, so a per-user registration cannot stand in for the removed
    // machine-wide one in a later test.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kMapClsidKey.c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER, kMapClsidKey.c_str());
    Page::TearDown();
  }
  // Runs the map-application command with a watcher that answers message boxes.
  void RunMapCommand(PageHost& host) {
    // The count starts at zero, so the tests can say how many boxes this one command raised.
    g_boxes = {};
    UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForMessageBoxes);
    host.Command(CommandOf(MenuId::Mapfannet));
    // Keeps the timer running for another 300 ms, so a box raised after the command returns is
    // also answered.
    Pump(300);
    KillTimer(nullptr, timer);
  }
};

TEST_F(MapApplication, ThePositionReachesTheServer) {
  // The map server module built next to the tests; its path becomes the in-process server's
  // default value.
  const std::wstring server_path = ProgramFolder() + L"KelvaneMapServer.dll";
  ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, (kMapClsidKey + L"\\InprocServer32").c_str(),
                            nullptr, REG_SZ, server_path.c_str(),
                            static_cast<DWORD>((server_path.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  // Apartment matches the single-threaded apartment SetUp enters; sizeof the literal counts its
  // NUL, 10 wide characters or 20 bytes.
  RegSetKeyValueW(HKEY_LOCAL_MACHINE, (kMapClsidKey + L"\\InprocServer32").c_str(),
                  L"ThreadingModel", REG_SZ, L"Apartment", sizeof(L"Apartment"));
  // Loading the same path into the process gives the same module instance COM will use, so the
  // counters it exports are the ones the page's calls change.
  HMODULE server = LoadLibraryW(server_path.c_str());
  ASSERT_NE(server, nullptr);
  auto calls = reinterpret_cast<void(__cdecl*)(LONG*, LONG*, LONG*, LONG*, LONG*, LONG*, LONG*)>(
      reinterpret_cast<void*>(GetProcAddress(server, "MapServerCalls")));
  ASSERT_NE(calls, nullptr);

  const std::wstring path = CorpusFile("GPS.jpg");
  InfoTree tree;
  PageFields fields;
  Load(text::WideToUtf8(path), {}, tree, fields);
  // A precondition: the loader must enable the map command for GPS.jpg, or the test would be
  // checking a disabled command.
  ASSERT_TRUE(fields.MapfannetEnabled);
  {
    PageHost host(dll_, path);
    ASSERT_TRUE(host.ok());
    RunMapCommand(host);
  }
  // The server reports, through these pointers, how many queries and shows it had, the position
  // and values it received, and how many of its objects are still alive.
  LONG queries, shows, lon, lat, value, expected_value, alive;
  calls(&queries, &shows, &lon, &lat, &value, &expected_value, &alive);
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(shows, 1);
  // The fields hold the position as decimal text; std::stol turns it into the integers the server
  // received.
  EXPECT_EQ(lon, std::stol(fields.MapLon));
  EXPECT_EQ(lat, std::stol(fields.MapLat));
  EXPECT_EQ(value, expected_value);
  EXPECT_EQ(alive, 0) << "the page keeps no reference to the server";
  EXPECT_EQ(g_boxes.count, 0);
  // Balances the LoadLibraryW above; COM may still hold its own load of the module.
  FreeLibrary(server);
}

// With no server registered, the command raises exactly one box, with the program's caption and
// the missing-application text, and the list is left as it was.
TEST_F(MapApplication, ItsAbsenceIsReportedByOneMessageBox) {
  PageHost host(dll_, CorpusFile("GPS.jpg"));
  ASSERT_TRUE(host.ok());
  const auto before = host.Rows();
  RunMapCommand(host);
  EXPECT_EQ(g_boxes.count, 1);
  EXPECT_EQ(g_boxes.caption, L"Kelvane");
  EXPECT_EQ(g_boxes.text, text::Utf8ToWide(kMapApplicationMissing));
  // The failed command must not have rebuilt or emptied the list.
  EXPECT_EQ(host.Rows(), before);
}

// Canon.jpg has no position, so the command is disabled and running it raises no box.
TEST_F(MapApplication, APhotoWithoutGpsLeavesTheCommandDisabled) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  RunMapCommand(host);
  EXPECT_EQ(g_boxes.count, 0);
}

// --- Saving ----------------------------------------------------------------

// Control identifiers of the common save dialog: the file name and the
// file type list.
constexpr int kFileNameEdit = 0x480;  // edt1
constexpr int kFileNameCombo = 0x47C; // cmb13
constexpr int kFileTypeCombo = 0x470; // cmb1

// Tries the edit control first and falls back to the combo box, so the same code finds the file
// name field in either layout of the save dialog.
HWND FileNameField(HWND dialog) {
  if (HWND edit = GetDlgItem(dialog, kFileNameEdit)) return edit;
  return GetDlgItem(dialog, kFileNameCombo);
}

// What the save steps below type and choose; set by each test.
struct SaveAnswer {
  // A full path typed into the file name field, replacing the name the dialog proposed.
  std::wstring target;
  // One-based position in the file type list; 1 leaves the dialog's first type selected.
  int filter = 1;
  std::wstring screenshot;  // of the overwrite prompt over its dialog
};
SaveAnswer g_save;

// Notes the proposed name first, then chooses the file type if asked, types the target and posts
// OK.
void ChooseTarget(HWND dialog, ModalDriver& driver) {
  driver.notes.push_back(TextOf(FileNameField(dialog)));  // the proposed name
  if (g_save.filter != 1) {
    HWND types = GetDlgItem(dialog, kFileTypeCombo);
    // CB_SETCURSEL takes a zero-based index: filter 2 selects the list's second entry, index 1.
    SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(g_save.filter - 1), 0);
    // Setting the selection by message notifies no one, so the dialog is sent the two
    // notifications a user's choice would produce.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeCombo, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(types));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeCombo, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(types));
  }
  SetWindowTextW(FileNameField(dialog), g_save.target.c_str());
  // Posted, so this handler returns before the dialog handles OK and raises any prompt.
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

// Answers the overwrite prompt with Yes, first saving a screenshot of the prompt over its owner
// when a path is set.
void ReplaceYes(HWND prompt, ModalDriver&) {
  if (!g_save.screenshot.empty()) {
    Pump(300);
    RECT box, owner;
    GetWindowRect(prompt, &box);
    // The prompt's owner is the save dialog it was raised over.
    GetWindowRect(GetWindow(prompt, GW_OWNER), &owner);
    RECT both;
    UnionRect(&both, &box, &owner);
    SaveScreenRect(both, g_save.screenshot);
    std::printf("screenshot: %s\n", text::WideToUtf8(g_save.screenshot).c_str());
  }
  PostMessageW(prompt, WM_COMMAND, IDYES, 0);
}

void ReplaceNo(HWND prompt, ModalDriver&) { PostMessageW(prompt, WM_COMMAND, IDNO, 0); }
void Cancel(HWND dialog, ModalDriver&) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }
void Ok(HWND box, ModalDriver&) { PostMessageW(box, WM_COMMAND, IDOK, 0); }

// Returns the file's bytes, or "<missing>" when it cannot be opened, which no expected content
// equals.
std::string FileBytes(const std::wstring& path) {
  std::string bytes;
  // The sharing flags let the file be read while another handle still has it open for writing.
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(f);
  return bytes;
}

// CREATE_ALWAYS creates the file or truncates an existing one, so the file holds exactly `bytes`
// afterwards.
void PutFile(const std::wstring& path, const std::string& bytes) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
}

// The names in `folder`, sorted.
std::vector<std::wstring> FolderNames(const std::wstring& folder) {
  // The folder is expected to end with a separator, since "*" is appended directly.
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((folder + L"*").c_str(), &found);
  // A missing or unreadable folder gives an empty list.
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    // lstrcmpW returns nonzero for unequal names, so both . and .. are left out.
    if (lstrcmpW(found.cFileName, L".") && lstrcmpW(found.cFileName, L".."))
      names.push_back(found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  // Sorted, so comparisons with expected lists do not depend on the order the file system lists
  // names in.
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of its own for one test, with a copy of a corpus file in it.
class SaveFolder {
 public:
  // Copies the corpus file into a new folder under the temp path, so a test may overwrite and lock
  // files without touching the corpus.
  explicit SaveFolder(const char* corpus_name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The tick count makes the folder name differ between tests run at different times.
    folder_ = std::wstring(temp) + L"kelvane-save-" + std::to_wstring(GetTickCount()) + L"\\";
    CreateDirectoryW(folder_.c_str(), nullptr);
    photo_ = folder_ + text::Utf8ToWide(corpus_name);
    CopyFileW(CorpusFile(corpus_name).c_str(), photo_.c_str(), FALSE);
  }
  // Deletes every file, then the folder, which RemoveDirectoryW only removes once it is empty.
  ~SaveFolder() {
    for (const std::wstring& name : FolderNames(folder_)) {
      // DeleteFileW fails on a read-only file, so any attributes are reset first.
      SetFileAttributesW((folder_ + name).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW((folder_ + name).c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }
  const std::wstring& folder() const { return folder_; }
  const std::wstring& photo() const { return photo_; }

 private:
  std::wstring folder_;
  std::wstring photo_;
};

// Cuts the thumbnail out of the photo's bytes at the offset and length the loader reports, as the
// expected content of a saved thumbnail.
std::string ThumbnailBytes(const std::wstring& photo) {
  InfoTree tree;
  PageFields fields;
  Load(text::WideToUtf8(photo), {}, tree, fields);
  // std::string::substr throws out_of_range when the offset is past the end, and shortens the
  // slice when the length runs past it.
  return FileBytes(photo).substr(static_cast<size_t>(fields.ThumbPos),
                                 static_cast<size_t>(fields.ThumbLen));
}

// The save dialog's title, widened once; the driver steps match windows by it.
const std::wstring kThumbnailTitle = text::Utf8ToWide(kSaveThumbnailTitle);

// Declining the overwrite prompt must leave the older file untouched; accepting must replace it
// with exactly the thumbnail, with no other file left in the folder.
TEST_F(Page, SaveThumbnailAsksBeforeReplacingAFile) {
  for (const char* name : {"FLIR.jpg", "GPS.jpg"}) {
    SCOPED_TRACE(name);
    SaveFolder folder(name);
    const std::wstring target = folder.folder() + L"thumbnail.jpg";
    PutFile(target, "an older file");
    PageHost host(dll_, folder.photo());
    ASSERT_TRUE(host.ok());
    // Declined: the file stays and the dialog is still open.
    g_save = {target, 1, L""};
    {
      // The test lists, in order, the windows it expects: the save dialog, the overwrite prompt
      // answered No, and the save dialog again, cancelled, which shows declining kept the dialog
      // open.
      ModalDriver driver({{kThumbnailTitle, false, ChooseTarget},
                          {kThumbnailTitle, true, ReplaceNo},
                          {kThumbnailTitle, false, Cancel}});
      host.Command(CommandOf(MenuId::T1));
      EXPECT_TRUE(driver.done());
      // The only message counted is the overwrite prompt; no other message appeared on the way.
      EXPECT_TRUE(driver.messages().size() == 1) << "the overwrite prompt only";
    }
    EXPECT_EQ(FileBytes(target), "an older file");
    // Accepted: the file holds the thumbnail.
    const char* locale = std::getenv("KELVANE_LOCALE_NAME");  // page_in_locale.sh
    // A locale name such as one set by page_in_locale.sh becomes a prefix of the screenshot name,
    // followed by a hyphen; with none, the prefix is empty.
    const std::wstring in_locale = locale && *locale ? text::Utf8ToWide(locale) + L"-" : L"";
    g_save = {target, 1,
              ArtifactFolder() + L"save-thumbnail-overwrite-" + in_locale + text::Utf8ToWide(name) + L".png"};
    {
      // This time the prompt is answered Yes and nothing follows, so the save must finish after
      // it.
      ModalDriver driver(
          {{kThumbnailTitle, false, ChooseTarget}, {kThumbnailTitle, true, ReplaceYes}});
      host.Command(CommandOf(MenuId::T1));
      EXPECT_TRUE(driver.done());
      EXPECT_EQ(driver.messages().size(), 1u) << "no message after a save that worked";
    }
    const std::string thumbnail = ThumbnailBytes(folder.photo());
    // A thumbnail shorter than 20 bytes would suggest the slice was empty or cut short.
    ASSERT_GE(thumbnail.size(), 20u);
    EXPECT_EQ(FileBytes(target), thumbnail);
    // Only the photo and the saved file remain: the save left no temporary file beside them.
    EXPECT_EQ(FolderNames(folder.folder()), (std::vector<std::wstring>{
                                                 text::Utf8ToWide(name), L"thumbnail.jpg"}));
  }
}

// For each save kind, the photo's own path typed in another case must be refused with a message
// naming it as typed, and the photo must stay byte for byte the same.
TEST_F(Page, TheExaminedFileIsNeverASaveTarget) {
  struct Case {
    MenuId command;
    const char* title;
  } cases[] = {{MenuId::T1, kSaveThumbnailTitle},
               {MenuId::CSV1, kSaveCsvTitle},
               {MenuId::N8, kSaveTextTitle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SaveFolder folder("FLIR.jpg");
    const std::string photo_bytes = FileBytes(folder.photo());
    PageHost host(dll_, folder.photo());
    ASSERT_TRUE(host.ok());
    // The photo itself, spelt in another case.
    std::wstring target = folder.photo();
    // Lowers the text from the last backslash to the end, which changes only the file name:
    // FLIR.jpg becomes flir.jpg.
    CharLowerW(target.data() + target.find_last_of(L'\\'));
    g_save = {target, 1, L""};
    const std::wstring title = text::Utf8ToWide(c.title);
    ModalDriver driver({{title, false, ChooseTarget},
                        {title, true, ReplaceYes},
                        {L"Kelvane", true, Ok}});
    host.Command(CommandOf(c.command));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(driver.messages().size(), 2u);
    // The second message is the refusal; the first is the overwrite prompt. The path appears as
    // typed, in its lowered case.
    EXPECT_EQ(driver.messages()[1], L"「" + target + L"」" + text::Utf8ToWide(kExaminedFileMessage));
    EXPECT_EQ(FileBytes(folder.photo()), photo_bytes);
    // One file only: nothing was written beside the photo either.
    EXPECT_EQ(FolderNames(folder.folder()).size(), 1u);
  }
}

// The filter picks the encoding: filter 1 writes CP932 with no byte-order mark, filter 2 writes
// UTF-8 after one; the text export starts with 15 spaces before the CP932 heading and 10 before
// the UTF-8 one.
TEST_F(Page, TextAndCsvSavesProposeTheirExtensionAndWriteTheChosenEncoding) {
  struct Case {
    MenuId command;
    const char* title;
    const wchar_t* extension;
    int filter;
    std::string starts_with;
  } cases[] = {
      // "ファイル名" in CP932, then in UTF-8 after a byte-order mark.
      {MenuId::CSV1, kSaveCsvTitle, L".csv", 1, "\"\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC\","},
      {MenuId::CSV1, kSaveCsvTitle, L".csv", 2, "\xEF\xBB\xBF\"ファイル名\","},
      {MenuId::N8, kSaveTextTitle, L".txt", 1,
       std::string(15, ' ') + "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC : "},
      {MenuId::N8, kSaveTextTitle, L".txt", 2, "\xEF\xBB\xBF" + std::string(10, ' ') + "ファイル名 : "},
  };
  // Each case uses a fresh folder, so out.csv and out.txt never already exist.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.title << " filter " << c.filter);
    SaveFolder folder("Canon.jpg");
    PageHost host(dll_, folder.photo());
    ASSERT_TRUE(host.ok());
    const std::wstring target = folder.folder() + L"out" + c.extension;
    g_save = {target, c.filter, L""};
    const std::wstring title = text::Utf8ToWide(c.title);
    ModalDriver driver({{title, false, ChooseTarget}});
    host.Command(CommandOf(c.command));
    EXPECT_TRUE(driver.done());
    // The target does not exist, so no overwrite prompt or other message appears.
    EXPECT_TRUE(driver.messages().empty());
    ASSERT_EQ(driver.notes.size(), 1u);
    const std::wstring proposed = driver.notes[0];
    // The proposed name must end in the case's extension; both extensions are four characters
    // long.
    EXPECT_EQ(proposed.substr(proposed.size() - 4), c.extension) << text::WideToUtf8(proposed);
    const std::string bytes = FileBytes(target);
    EXPECT_EQ(bytes.substr(0, c.starts_with.size()), c.starts_with);
    // Text from the Canon photo's rows is written in ASCII under both encodings, so a plain byte
    // search finds it.
    EXPECT_NE(bytes.find("Canon"), std::string::npos);
  }
}

// The target is held open with three sharing modes; each save must report the target and a reason,
// and leave the file's bytes and the folder as they were.
TEST_F(Page, AFailedSaveNamesTheFileAndTheReasonAndKeepsWhatWasThere) {
  // The target is open in another program, which lets others read it, or
  // read and write it, but not replace it.
  struct Case {
    MenuId command;
    const char* title;
    DWORD sharing;
  } cases[] = {
      {MenuId::T1, kSaveThumbnailTitle, 0},
      {MenuId::CSV1, kSaveCsvTitle, FILE_SHARE_READ},
      {MenuId::N8, kSaveTextTitle, FILE_SHARE_READ | FILE_SHARE_WRITE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.title << ", sharing " << c.sharing);
    SaveFolder folder("FLIR.jpg");
    const std::wstring target = folder.folder() + L"held.txt";
    PutFile(target, "what was there");
    // The handle is kept open across the command, so the page meets the file while it is in use.
    HANDLE held = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, c.sharing, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PageHost host(dll_, folder.photo());
    ASSERT_TRUE(host.ok());
    g_save = {target, 1, L""};
    const std::wstring title = text::Utf8ToWide(c.title);
    ModalDriver driver({{title, false, ChooseTarget},
                        {title, true, ReplaceYes},
                        {L"Kelvane", true, Ok}});
    host.Command(CommandOf(c.command));
    // Released after the command returns, so the checks below can read the file and SaveFolder can
    // delete it.
    CloseHandle(held);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(driver.messages().size(), 2u);
    const std::wstring message = driver.messages()[1];
    // The message opens with the bracketed path, the failure text and a newline; the reason
    // follows.
    const std::wstring head = L"「" + target + L"」" + text::Utf8ToWide(kSaveFailedMessage) + L"\n";
    EXPECT_EQ(message.substr(0, head.size()), head) << text::WideToUtf8(message);
    // More than four characters after the head, so there is a reason and not just a stray
    // character.
    EXPECT_GT(message.size(), head.size() + 4) << "a reason follows: " << text::WideToUtf8(message);
    EXPECT_EQ(FileBytes(target), "what was there");
    EXPECT_EQ(FolderNames(folder.folder()),
              (std::vector<std::wstring>{L"FLIR.jpg", L"held.txt"}));
    std::printf("%s\n", text::WideToUtf8(message).c_str());
  }
}

// --- The menu, the keyboard, an idle page ---------------------------------------

// The popup menu as it opens: its place and its entries.
struct MenuSeen {
  // Set when a popup menu has been read; the place is its window rectangle on the screen, and the
  // two lists hold each item's text and state by position.
  bool seen = false;
  RECT place = {};
  std::vector<std::wstring> captions;
  std::vector<bool> enabled;
};
MenuSeen g_menu;
constexpr UINT kGetMenuHandle = 0x01E1;  // MN_GETHMENU

// Asks the menu window for its menu handle, records each item's text and whether it is enabled,
// then closes the menu and stops the enumeration.
BOOL CALLBACK ReadMenu(HWND window, LPARAM) {
  wchar_t cls[16] = {};
  GetClassNameW(window, cls, 16);
  if (lstrcmpW(cls, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
  // A menu window that returns no handle is skipped, and the enumeration goes on.
  auto menu = reinterpret_cast<HMENU>(SendMessageW(window, kGetMenuHandle, 0, 0));
  if (!menu) return TRUE;
  g_menu.seen = true;
  GetWindowRect(window, &g_menu.place);
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    g_menu.captions.push_back(text);
    // An item counts as disabled when it is either grayed or disabled.
    g_menu.enabled.push_back(!(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) &
                               (MF_GRAYED | MF_DISABLED)));
  }
  // Closing the menu ends its modal loop, so the code that opened it returns.
  EndMenu();
  return FALSE;
}
void CALLBACK LookForMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_menu.seen) EnumWindows(ReadMenu, 0);
}

// Runs `open` and reads the popup menu it opens.
template <typename Open>
MenuSeen OpenedMenu(Open open) {
  // Runs `open` with a 100 ms timer that reads the first visible popup menu, then returns what was
  // read.
  g_menu = {};
  UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForMenu);
  open();
  // Key presses post messages and may open the menu after `open` returns, so messages are pumped a
  // while longer with the timer still running.
  Pump(300);
  KillTimer(nullptr, timer);
  return g_menu;
}

// Position of the id in kPopupMenu, which is also the item's position in the opened menu.
size_t MenuIndex(MenuId id) {
  for (size_t i = 0; i < kPopupMenu.size(); ++i)
    if (kPopupMenu[i].id == id) return i;
  // An id that is not in the table gives 0, the first entry.
  return 0;
}

// Whether the thumbnail item is enabled must follow the loader's report for each file; the
// counters make sure the file list holds both kinds.
TEST_F(Page, SaveThumbnailIsEnabledExactlyForFilesWithAThumbnail) {
  size_t with = 0, without = 0;
  for (const char* name : {"FLIR.jpg", "GPS.jpg", "Canon.jpg", "QuickTime.mov", "Nikon.nef"}) {
    SCOPED_TRACE(name);
    const std::wstring path = CorpusFile(name);
    InfoTree tree;
    PageFields fields;
    Load(text::WideToUtf8(path), {}, tree, fields);
    // A thumbnail needs both a nonzero offset and a nonzero length.
    const bool thumbnail = fields.ThumbPos != 0 && fields.ThumbLen != 0;
    (thumbnail ? with : without)++;
    PageHost host(dll_, path);
    ASSERT_TRUE(host.ok());
    const MenuSeen menu = OpenedMenu([&] { host.Command(page::kIdToolbarButton971); });
    ASSERT_TRUE(menu.seen);
    // The opened menu has one item per table entry, so MenuIndex positions line up with it.
    ASSERT_EQ(menu.enabled.size(), kPopupMenu.size());
    EXPECT_EQ(menu.enabled[MenuIndex(MenuId::T1)], thumbnail);
    if (!thumbnail) {
      // Reached anyway, the command opens no dialog.
      ModalDriver driver({{kThumbnailTitle, false, Cancel}});
      // The driver waits for a save dialog; done() staying false shows none appeared within the
      // pump.
      host.Command(CommandOf(MenuId::T1));
      Pump(300);
      EXPECT_FALSE(driver.done());
    }
  }
  EXPECT_GT(with, 0u);
  EXPECT_GT(without, 0u);
}

// A copy of the module in a folder with no viewer beside it must report, in one message, the path
// it tried.
TEST_F(Page, AViewerThatCannotStartIsReportedWithItsPath) {
  // The module alone in a folder: no Kelvane.exe beside it.
  SaveFolder folder("Canon.jpg");
  const std::wstring module = folder.folder() + L"KelvaneProp.dll";
  // PropDllPath is where the tests load the module from; the copy becomes its only neighbour in
  // the new folder.
  ASSERT_TRUE(CopyFileW(PropDllPath().c_str(), module.c_str(), FALSE));
  {
    PropModule lone;
    ASSERT_TRUE(lone.Load(module));
    PageHost host(lone, folder.photo());
    ASSERT_TRUE(host.ok());
    ModalDriver driver({{L"Kelvane", true, Ok}});
    host.Command(page::kIdToolbarButton973);
    // Polls for up to 30 rounds of 100 ms, 3 seconds, for the message to appear and be answered.
    for (int i = 0; i < 30 && !driver.done(); ++i) Pump(100);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(driver.messages().size(), 1u);
    // The path named is the viewer beside the copied module, in brackets, followed by the message
    // text.
    EXPECT_EQ(driver.messages()[0],
              L"「" + folder.folder() + L"Kelvane.exe」" + text::Utf8ToWide(kViewerNotStartedMessage));
    host.Close();
  }
}

// Key presses as the keyboard makes them: the modifier keys' state, then
// the key's message to the window with the focus.
void PressKey(UINT message, WPARAM key, std::initializer_list<int> modifiers = {}) {
  // The thread's keyboard state, so GetKeyState inside the page's handler sees the modifiers held.
  BYTE state[256];
  GetKeyboardState(state);
  // The high bit marks a key as down.
  for (int m : modifiers) state[m] |= 0x80;
  SetKeyboardState(state);
  HWND focus = GetFocus();
  // lParam 1 gives a repeat count of one, as for a single press.
  PostMessageW(focus, message, key, 1);
  // The message is handled before the modifiers are released again below.
  Pump(100);
  for (int m : modifiers) state[m] &= static_cast<BYTE>(~0x80);
  SetKeyboardState(state);
}

// From the list, Tab visits the four toolbar buttons in order, then the sheet's own buttons, and
// comes round to the list.
TEST_F(Page, TabWalksTheListTheToolbarButtonsAndTheDialogButtons) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  SetForegroundWindow(host.sheet());
  SetFocus(host.list());
  Pump(100);
  const HWND toolbar[] = {host.Control(page::kIdMShowPanel),
                          host.Control(page::kIdToolbarButton973),
                          host.Control(page::kIdToolbarButton971),
                          host.Control(page::kIdToolbarButton972)};
  for (HWND button : toolbar) {
    PressKey(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(GetFocus(), button) << text::WideToUtf8(TextOf(GetFocus()));
  }
  // On to the dialog's own buttons, and round to the list again.
  PressKey(WM_KEYDOWN, VK_TAB);
  // The focus has left the page but is still in the sheet, on one of its buttons.
  EXPECT_FALSE(IsChild(host.page(), GetFocus()));
  EXPECT_TRUE(IsChild(host.sheet(), GetFocus()));
  bool back = false;
  // Up to 8 more presses to pass the sheet's buttons and return to the list.
  for (int i = 0; i < 8 && !back; ++i) {
    PressKey(WM_KEYDOWN, VK_TAB);
    back = GetFocus() == host.list();
  }
  EXPECT_TRUE(back);
  // Shift+Tab goes the other way.
  SetFocus(toolbar[0]);
  // Shift+Tab from the first toolbar button goes back to the list.
  PressKey(WM_KEYDOWN, VK_TAB, {VK_SHIFT});
  EXPECT_EQ(GetFocus(), host.list());
}

// With rows 1 and 3 selected, Ctrl+C copies just those two; after Ctrl+A, Ctrl+C copies what
// ExportText gives for every row selected.
TEST_F(Page, CtrlCCopiesTheSelectedRowsAndCtrlASelectsThemAll) {
  const std::wstring path = CorpusFile("IPTC.jpg");
  PageHost host(dll_, path);
  ASSERT_TRUE(host.ok());
  SetForegroundWindow(host.sheet());
  SetFocus(host.list());
  const auto rows = host.Rows();
  ASSERT_GT(rows.size(), 4u);
  // Rows 1 and 3 are not adjacent, so the copy must skip row 2.
  ListView_SetItemState(host.list(), 1, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(host.list(), 3, LVIS_SELECTED, LVIS_SELECTED);
  Pump(50);
  PressKey(WM_KEYDOWN, 'C', {VK_CONTROL});
  auto line = [&](size_t i) {
    // Style-3 rows copy as the name alone; the others as name, space, colon, space, value.
    return rows[i].style == 3 ? rows[i].name + L"\r\n"
                              : rows[i].name + L" : " + rows[i].value + L"\r\n";
  };
  EXPECT_EQ(ClipboardText(), line(1) + line(3));
  PressKey(WM_KEYDOWN, 'A', {VK_CONTROL});
  EXPECT_EQ(ListView_GetSelectedCount(host.list()), rows.size());
  PressKey(WM_KEYDOWN, 'C', {VK_CONTROL});
  InfoTree tree;
  PageFields fields;
  Load(text::WideToUtf8(path), {}, tree, fields);
  // Every row of the loader's own tree is selected, so kCopySelected gives the expected text for
  // the whole list.
  for (size_t i = 0; i < tree.size(); ++i) tree.Select(i, true);
  EXPECT_EQ(ClipboardText(), text::Utf8ToWide(ExportText(ExportKind::kCopySelected, tree.Rows(),
                                             FileNameOf(text::WideToUtf8(path)), OutputEncoding::kUtf8)));
  // "C" alone copies nothing.
  OpenClipboard(nullptr);
  // The clipboard is emptied, so a C press that copied nothing reads back as empty text.
  EmptyClipboard();
  CloseClipboard();
  PressKey(WM_KEYDOWN, 'C');
  EXPECT_EQ(ClipboardText(), L"");
}

// The menu key, sent as a key-up, and Shift+F10, sent as a system key-down, both open the popup
// with its top at the selected row's bottom and its left near the row's left.
TEST_F(Page, TheMenuKeyAndShiftF10OpenThePopupAtTheSelection) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  SetForegroundWindow(host.sheet());
  SetFocus(host.list());
  const int row = 5;
  ListView_SetItemState(host.list(), row, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  Pump(50);
  RECT item;
  ListView_GetItemRect(host.list(), row, &item, LVIR_BOUNDS);
  // Treats the RECT as two points and converts both to screen coordinates, where the menu's place
  // is measured.
  MapWindowPoints(host.list(), nullptr, reinterpret_cast<POINT*>(&item), 2);
  struct Case {
    const char* what;
    UINT message;
    WPARAM key;
    std::initializer_list<int> modifiers;
  } cases[] = {{"menu key", WM_KEYUP, VK_APPS, {}},
               {"Shift+F10", WM_SYSKEYDOWN, VK_F10, {VK_SHIFT}}};
  // The focus is put back on the list for each case, since opening and closing a menu can move it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFocus(host.list());
    const MenuSeen menu = OpenedMenu([&] { PressKey(c.message, c.key, c.modifiers); });
    ASSERT_TRUE(menu.seen);
    // Within 2 pixels of the row's bottom edge.
    EXPECT_NEAR(menu.place.top, item.bottom, 2);
    EXPECT_GE(menu.place.left, item.left);
    // Left within 40 design pixels of the row's left edge, scaled to the page's DPI.
    EXPECT_LT(menu.place.left, item.left + page::Scale(40, page::DpiOf(host.page())));
    // The shortcut stands beside its entry.
    ASSERT_FALSE(menu.captions.empty());
    // The first item's text holds a tab and then its shortcut, so the shortcut is drawn in its own
    // column.
    EXPECT_EQ(menu.captions[0], L"選択項目をコピー\tCtrl+C");
  }
}

// Counts the paints of a window and the timer messages of the page.
struct Counts {
  // Incremented by the subclass procedure; the test resets both before it starts counting.
  int paints = 0;
  int timers = 0;
};
// Counts paints and timer ticks for the window whose Counts is passed as reference data, then
// passes every message on unchanged.
LRESULT CALLBACK CountMessages(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR data) {
  auto* counts = reinterpret_cast<Counts*>(data);
  if (message == WM_PAINT) ++counts->paints;
  if (message == WM_TIMER) ++counts->timers;
  return DefSubclassProc(window, message, wparam, lparam);
}

TEST_F(Page, AnIdlePageWithTheFocusInTheListNeitherPaintsNorTicks) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  Counts list_counts, page_counts;
  // 7 identifies this subclass for its removal; the same procedure serves both windows with
  // different Counts.
  SetWindowSubclass(host.list(), CountMessages, 7, reinterpret_cast<DWORD_PTR>(&list_counts));
  SetWindowSubclass(host.page(), CountMessages, 7, reinterpret_cast<DWORD_PTR>(&page_counts));
  SetForegroundWindow(host.sheet());
  SetFocus(host.list());
  Pump(400);  // the paints the focus asks for
  // Counting starts only after the focus has settled.
  list_counts = {};
  page_counts = {};
  Pump(1000);
  EXPECT_EQ(list_counts.paints, 0);
  // Timers on either the list or the page count against idleness.
  EXPECT_EQ(list_counts.timers + page_counts.timers, 0);
  // Removed before the Counts go out of scope, since the procedure writes through their addresses.
  RemoveWindowSubclass(host.list(), CountMessages, 7);
  RemoveWindowSubclass(host.page(), CountMessages, 7);
}

// --- Any DPI, any locale ------------------------------------------------------

// The DPI the prefix was set to (tests/windows/page_at_dpi.sh), or 0.
UINT ExpectedDpi() {
  // std::atoi gives 0 for text that is not a number, which reads as no DPI set.
  const char* dpi = std::getenv("KELVANE_EXPECT_DPI");
  return dpi && *dpi ? static_cast<UINT>(std::atoi(dpi)) : 0;
}

// At the DPI at hand: the two list columns exactly fill the list, the value column takes at least
// 3/8 of it, and the toolbar, its buttons and the font are at the page's scale.
TEST_F(Page, LayoutFollowsTheDpiAndValuesTakeTheRestOfTheWidth) {
  for (const char* name : {"Canon.jpg", "Nikon.nef", "QuickTime.mov", "GPS.jpg"}) {
    SCOPED_TRACE(name);
    PageHost host(dll_, CorpusFile(name));
    ASSERT_TRUE(host.ok());
    const UINT dpi = page::DpiOf(host.page());
    if (ExpectedDpi()) {
      ASSERT_EQ(dpi, ExpectedDpi());
    }
    auto S = [&](int design) { return page::Scale(design, dpi); };
    // No horizontal scroll bar: the two columns fill the list's width.
    EXPECT_FALSE(GetWindowLongPtrW(host.list(), GWL_STYLE) & WS_HSCROLL);
    RECT list;
    GetClientRect(host.list(), &list);
    const int name_width = ListView_GetColumnWidth(host.list(), 0);
    const int value_width = ListView_GetColumnWidth(host.list(), 1);
    // The column widths add up to the client width exactly, leaving nothing to scroll.
    EXPECT_EQ(name_width + value_width, list.right);
    // At least 3/8 of the client width: for a 600-pixel list, 225 pixels.
    EXPECT_GE(value_width, list.right * 3 / 8);
    // The toolbar and its buttons at the page's scale, its text fits.
    RECT button, toolbar;
    GetWindowRect(host.Control(page::kIdToolbarButton972), &button);
    GetWindowRect(GetParent(host.Control(page::kIdToolbarButton972)), &toolbar);
    // Toolbar buttons are 22 design pixels high, scaled to the page's DPI.
    EXPECT_EQ(button.bottom - button.top, S(22));
    EXPECT_EQ(toolbar.bottom - toolbar.top, S(page::kPanel1Height));
    RECT page_rect;
    GetWindowRect(host.page(), &page_rect);
    // The gap between the last button and the page's right edge is 553 - 547 = 6 design pixels,
    // scaled.
    EXPECT_EQ(page_rect.right - button.right, S(553 - 547));
    auto font = reinterpret_cast<HFONT>(SendMessageW(host.list(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    // The font's line fits in a button with 2 pixels to spare, and is no smaller than 12 design
    // pixels.
    EXPECT_LE(page::LineHeightOf(font), S(22) - 2);
    EXPECT_GE(page::LineHeightOf(font), S(12));
    // Rows at least as high as a line of the font.
    RECT row;
    ListView_GetItemRect(host.list(), 0, &row, LVIR_BOUNDS);
    EXPECT_GE(row.bottom - row.top, page::LineHeightOf(font));
    if (ExpectedDpi()) {
      // MulDiv(dpi, 100, 96) gives the scale in percent: 144 DPI names the screenshot 150dpi.
      const std::wstring png = ArtifactFolder() + L"page-" +
                               std::to_wstring(MulDiv(static_cast<int>(dpi), 100, 96)) + L"dpi-" +
                               text::Utf8ToWide(name) + L".png";
      EXPECT_TRUE(SaveScreenshot(host.sheet(), png));
      std::printf("screenshot: %s\n", text::WideToUtf8(png).c_str());
    }
  }
}

// Whether `font` draws `c` as a glyph of its own (or of the font Windows
// links to it), not as the box of a missing character.
bool DrawsAGlyph(HFONT font, wchar_t c) {
  // Draws one character with the font at the top left of a white 64 by 64 bitmap and returns every
  // pixel, row by row.
  auto render = [&](wchar_t ch) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // A bitmap compatible with the screen has colour; one compatible with the fresh memory DC
    // would be monochrome.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
    // The screen DC is only needed to make the bitmap, so it is released at once.
    ReleaseDC(nullptr, screen);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HGDIOBJ old_font = SelectObject(dc, font);
    RECT r = {0, 0, 64, 64};
    // White background, so any non-white pixel was drawn by the glyph.
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX keeps an ampersand from being taken as a mnemonic marker.
    DrawTextW(dc, &ch, 1, &r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
  };
  const auto drawn = render(c);
  // Inked means fewer white pixels than pixels in all, so at least one was drawn.
  const bool inked = std::count(drawn.begin(), drawn.end(), RGB(255, 255, 255)) <
                     static_cast<long>(drawn.size());
  // U+FFFF is no character: every font shows its missing-character box.
  return inked && drawn != render(L'\xFFFF');
}

// The list's font must be the system message font with the default character set, and must draw
// Latin letters, digits and Japanese text; when a locale is named, screenshots of the page and its
// menu are saved as well.
TEST_F(Page, LatinAndJapaneseTextIsReadableInTheLocaleAtHand) {
  const char* locale = std::getenv("KELVANE_LOCALE_NAME");  // page_in_locale.sh
  for (const char* name : {"Canon.jpg", "GPS.jpg", "IPTC.jpg"}) {
    SCOPED_TRACE(name);
    PageHost host(dll_, CorpusFile(name));
    ASSERT_TRUE(host.ok());
    auto font = reinterpret_cast<HFONT>(SendMessageW(host.list(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW lf = {};
    GetObjectW(font, sizeof lf, &lf);
    // The system's message font, with no fixed character set.
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The font's face is compared by name with the face of the system message font.
    EXPECT_STREQ(lf.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    // Each of these characters must draw something that differs from the missing-character box.
    for (wchar_t c : std::wstring(L"AZaz09:情報項目名メーカー"))
      EXPECT_TRUE(DrawsAGlyph(font, c)) << "U+" << std::hex << static_cast<int>(c);
    if (locale && *locale) {
      // Row 2 is selected so the screenshot also shows the selection colours.
      ListView_SetItemState(host.list(), 2, LVIS_SELECTED | LVIS_FOCUSED,
                            LVIS_SELECTED | LVIS_FOCUSED);
      Pump(300);
      const std::wstring png =
          ArtifactFolder() + L"page-" + text::Utf8ToWide(locale) + L"-" + text::Utf8ToWide(name) + L".png";
      EXPECT_TRUE(SaveScreenshot(host.sheet(), png));
      std::printf("screenshot: %s\n", text::WideToUtf8(png).c_str());
    }
  }
  // The popup menu screenshot again, named after the locale, reusing the capture globals.
  if (locale && *locale) {
    PageHost host(dll_, CorpusFile("GPS.jpg"));
    ASSERT_TRUE(host.ok());
    g_sheet_for_menu = host.sheet();
    g_menu_seen = false;
    g_menu_png = ArtifactFolder() + L"page-" + text::Utf8ToWide(locale) + L"-popup-menu.png";
    UINT_PTR timer = SetTimer(nullptr, 0, 300, CaptureMenu);
    host.Command(page::kIdToolbarButton971);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_menu_seen);
  }
}

// --- The thumbnail's save proposal, the unfocused list, the thumbnail box ---

// What the save dialog proposes: its file name box and the folder it shows.
void NoteProposalAndCancel(HWND dialog, ModalDriver& driver) {
  // Notes the proposed name and then the folder the dialog shows, in that order, and cancels so
  // nothing is written.
  driver.notes.push_back(TextOf(FileNameField(dialog)));
  wchar_t folder[MAX_PATH * 2] = {};
  // CDM_GETFOLDERPATH copies the dialog's current folder into the buffer, whose size is given in
  // characters.
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH * 2, reinterpret_cast<LPARAM>(folder));
  driver.notes.push_back(folder);
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

std::wstring WithoutTrailingSlash(std::wstring path) {
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return path;
}

// The dialog proposes the photo's name with _thumbnail.jpg in place of its extension, in the
// photo's folder: FLIR.jpg gives FLIR_thumbnail.jpg; cancelling leaves only the photo.
TEST_F(Page, SaveThumbnailProposesThePhotosNameInItsFolder) {
  for (const char* name : {"FLIR.jpg", "ExifTool.jpg"}) {
    SCOPED_TRACE(name);
    SaveFolder folder(name);
    PageHost host(dll_, folder.photo());
    ASSERT_TRUE(host.ok());
    ModalDriver driver({{kThumbnailTitle, false, NoteProposalAndCancel}});
    host.Command(CommandOf(MenuId::T1));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(driver.notes.size(), 2u);
    // The stem is everything before the last dot.
    const std::wstring stem = text::Utf8ToWide(name).substr(0, text::Utf8ToWide(name).find_last_of(L'.'));
    const std::wstring proposed = driver.notes[0];
    // The name box may hold a full path; only the part after the last backslash is compared, and
    // with no backslash npos + 1 wraps to 0, keeping the whole text.
    const std::wstring proposed_name = proposed.substr(proposed.find_last_of(L'\\') + 1);
    EXPECT_EQ(proposed_name, stem + L"_thumbnail.jpg") << text::WideToUtf8(proposed);
    // Folders are compared ignoring case and trailing separators, since the dialog may report
    // either spelling.
    EXPECT_EQ(lstrcmpiW(WithoutTrailingSlash(driver.notes[1]).c_str(),
                        WithoutTrailingSlash(folder.folder()).c_str()),
              0)
        << text::WideToUtf8(driver.notes[1]);
    std::printf("proposed: %s in %s\n", text::WideToUtf8(proposed_name).c_str(), text::WideToUtf8(driver.notes[1]).c_str());
    EXPECT_EQ(FolderNames(folder.folder()), (std::vector<std::wstring>{text::Utf8ToWide(name)}));
  }
}

TEST(SavePlace, AFolderThatTakesNoNewFileGivesWayToThePicturesFolder) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The temp folder is taken to accept new files, so the proposal there is kept as it is.
  const std::wstring writable = temp;
  const page::SaveDialogPlace kept =
      page::ProposedSavePlace(writable, writable + L"IMG_0001_thumbnail.jpg");
  EXPECT_EQ(kept.folder, writable);
  EXPECT_EQ(kept.file_name, writable + L"IMG_0001_thumbnail.jpg");
  // No new file can be made in a folder that is not there (nor on a CD, nor
  // on a share read-only to the user): the user's Pictures folder instead.
  PWSTR pictures_path = nullptr;
  ASSERT_HRESULT_SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &pictures_path));
  // The known folder path is given exactly one trailing backslash, the form ProposedSavePlace is
  // expected to return.
  const std::wstring pictures = WithoutTrailingSlash(pictures_path) + L"\\";
  CoTaskMemFree(pictures_path);
  // A folder taken to be absent from the test machine.
  const std::wstring gone = L"C:\\kelvane-no-such-folder\\";
  const page::SaveDialogPlace moved = page::ProposedSavePlace(gone, gone + L"IMG_0001_thumbnail.jpg");
  EXPECT_EQ(moved.folder, pictures);
  EXPECT_EQ(moved.file_name, pictures + L"IMG_0001_thumbnail.jpg");
  // Nothing proposed: nothing changed.
  EXPECT_EQ(page::ProposedSavePlace(L"", L"").folder, L"");
}

// A point of a row in the value column, clear of its text: the row's top
// line, near the list's right edge.
POINT RowBackgroundPoint(HWND list, int row) {
  RECT r;
  ListView_GetItemRect(list, row, &r, LVIR_BOUNDS);
  RECT client;
  GetClientRect(list, &client);
  // Three pixels in from the nearer of the row's right end and the client's right edge, one pixel
  // below the row's top: clear of the text in the value column.
  POINT at = {std::min(r.right, client.right) - 3, r.top + 1};
  // ScreenPixel reads the screen, so the point is given in screen coordinates.
  ClientToScreen(list, &at);
  return at;
}

// Every row selected, the sampled rows must show the selection background from ShownColours both
// while the list has the focus and after it loses it; an unselected row shows its own colours.
TEST_F(Page, TheListKeepsItsColoursAndSelectionWhenItLosesTheFocus) {
  PageHost host(dll_, CorpusFile("Canon.jpg"));
  ASSERT_TRUE(host.ok());
  SetForegroundWindow(host.sheet());
  SetFocus(host.list());
  const auto rows = host.Rows();
  // The first caption, detail and basic rows on the screen, none of them
  // the focused row (its focus frame is drawn over it).
  RECT client;
  GetClientRect(host.list(), &client);
  std::vector<int> samples;
  // For styles 3, 2 and 0 in turn, the first row from row 1 on that lies fully inside the client
  // area.
  for (int style : {3, 2, 0}) {
    for (size_t i = 1; i < rows.size(); ++i) {
      RECT r;
      ListView_GetItemRect(host.list(), static_cast<int>(i), &r, LVIR_BOUNDS);
      if (rows[i].style == style && r.bottom <= client.bottom) {
        samples.push_back(static_cast<int>(i));
        break;
      }
    }
  }
  ASSERT_EQ(samples.size(), 3u) << "a caption, a detail and a basic row on the screen";
  PressKey(WM_KEYDOWN, 'A', {VK_CONTROL});
  // The focus mark goes to row 0, which is never sampled.
  ListView_SetItemState(host.list(), 0, LVIS_FOCUSED, LVIS_FOCUSED);
  ASSERT_EQ(ListView_GetSelectedCount(host.list()), rows.size());
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF highlight_text = GetSysColor(COLOR_HIGHLIGHTTEXT);
  for (bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "focused" : "after Tab");
    // The first toolbar button, where Tab from the list goes in the keyboard test.
    if (!focused) SetFocus(host.Control(page::kIdMShowPanel));  // where Tab goes
    // The whole list is repainted, so every sampled pixel reflects the new focus state.
    InvalidateRect(host.list(), nullptr, TRUE);
    Pump(300);
    for (int row : samples) {
      const int style = rows[static_cast<size_t>(row)].style;
      SCOPED_TRACE(testing::Message() << "row " << row << ", style " << style);
      // What ShownColours gives for a selected row of this style with or without the focus.
      const COLORREF want =
          page::ShownColours(style, true, focused, highlight, highlight_text).background;
      EXPECT_EQ(ScreenPixel(RowBackgroundPoint(host.list(), row)), want);
      if (!focused) {
        // Even without the focus, a selected row must not look like an unselected one.
        EXPECT_NE(want, page::ColoursOf(style).background) << "the selection shows";
      }
    }
    if (!focused) {
      const std::wstring png = ArtifactFolder() + L"page-selection-after-losing-focus.png";
      EXPECT_TRUE(SaveScreenshot(host.sheet(), png));
      std::printf("screenshot: %s\n", text::WideToUtf8(png).c_str());
    }
  }
  // A row that is not selected keeps its own colours.
  ListView_SetItemState(host.list(), samples[0], 0, LVIS_SELECTED);
  Pump(200);
  // With the caption row deselected, it shows the caption style's own background again.
  EXPECT_EQ(ScreenPixel(RowBackgroundPoint(host.list(), samples[0])), page::ColoursOf(3).background);
}

// The picture is scaled up or down to fit the 160 by 120 box with its aspect kept, and centred;
// for 45 by 60, the factor 2 gives 90 by 120 and left (160 - 90) / 2 = 35.
TEST(ThumbnailFit, CentredAndScaledToTheBoxWithItsAspectKept) {
  struct Case {
    SIZE picture;
    RECT want;
  } cases[] = {
      {{160, 120}, {0, 0, 160, 120}},   // the box's own size
      {{45, 60}, {35, 0, 125, 120}},    // small and upright: grows to the box's height
      {{80, 80}, {20, 0, 140, 120}},    // small and square
      {{8, 8}, {20, 0, 140, 120}},      // tiny
      {{320, 120}, {0, 30, 160, 90}},   // wide: the box's width
      {{640, 480}, {0, 0, 160, 120}},   // large: shrinks to the box
      {{0, 60}, {0, 0, 0, 0}},          // nothing to draw
  };
  // For 320 by 120, half size gives 160 by 60 and top (120 - 60) / 2 = 30; a zero width gives an
  // empty rectangle.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.cx << "x" << c.picture.cy);
    const RECT got = page::FitPicture(c.picture, {0, 0, 160, 120});
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.top, c.want.top);
    EXPECT_EQ(got.right, c.want.right);
    EXPECT_EQ(got.bottom, c.want.bottom);
  }
  // At another place and scale (the box at 150 %).
  const RECT moved = page::FitPicture({45, 60}, {10, 20, 250, 200});
  // The box is 240 by 180; 45 by 60 is tripled to 135 by 180, so left is 10 + 105 / 2 = 62 with
  // integer division.
  EXPECT_EQ(moved.left, 10 + (240 - 135) / 2);
  EXPECT_EQ(moved.top, 20);
  EXPECT_EQ(moved.right - moved.left, 135);
  EXPECT_EQ(moved.bottom, 200);
}

// On screen, each thumbnail must touch the box's top and bottom in the middle, and only upright or
// square pictures leave the box's face showing at both sides.
TEST_F(Page, ThumbnailsAreCentredInTheirBoxAndFillIt) {
  struct Case {
    const char* name;
    const wchar_t* png;
  } cases[] = {
      {"ExifTool.jpg", L"page-thumbnail-small-45x60-centred.png"},
      {"FLIR.jpg", L"page-thumbnail-small-80x80-centred.png"},
      {"Canon5DMkIV.jpg", L"page-thumbnail-160x120.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageHost host(dll_, CorpusFile(c.name));
    ASSERT_TRUE(host.ok());
    Pump(300);
    HWND box = host.Control(page::kIdThumbnailImage);
    RECT r;
    GetWindowRect(box, &r);
    const std::wstring png = ArtifactFolder() + c.png;
    RECT panel;
    GetWindowRect(GetParent(box), &panel);
    EXPECT_TRUE(SaveScreenRect(panel, png));
    std::printf("screenshot: %s\n", text::WideToUtf8(png).c_str());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int mid_y = (r.top + r.bottom) / 2;
    // The Canon5DMkIV thumbnail fills the box's whole width, so its side pixels are not the face
    // colour.
    const bool square_or_upright = std::string_view(c.name) != "Canon5DMkIV.jpg";
    // The picture reaches the box's top and bottom edges in the middle.
    EXPECT_NE(ScreenPixel({(r.left + r.right) / 2, r.top + 1}), face);
    // Two pixels up from the bottom edge, since the rectangle's bottom is exclusive.
    EXPECT_NE(ScreenPixel({(r.left + r.right) / 2, r.bottom - 2}), face);
    // Left and right of an upright or square picture: the box's own face,
    // on both sides alike.
    EXPECT_EQ(ScreenPixel({r.left + 2, mid_y}) == face, square_or_upright);
    // Three pixels in from the right edge, mirroring the left sample, so both margins are checked
    // alike.
    EXPECT_EQ(ScreenPixel({r.right - 3, mid_y}) == face, square_or_upright);
  }
}

}  // namespace
}  // namespace kelvane::wintest
