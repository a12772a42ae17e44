// The shell extension as the shell uses it: the class factory, the
// selection, the decision to add the page, hosting in a property sheet,
// unloading, and registration with regsvr32.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "tests/windows/support/win_test_support.h"

namespace kelvane::wintest {
namespace {

// The shell's add-page callback: collects the pages in a vector.
BOOL CALLBACK CollectPage(HPROPSHEETPAGE page, LPARAM param) {
  reinterpret_cast<std::vector<HPROPSHEETPAGE>*>(param)->push_back(page);
  return TRUE;
}

// Each test gets its own apartment and a freshly loaded module in dll_. The DLL stays loaded until
// the fixture is destroyed, so CanUnloadNow can be asked at any point in a test.
class ShellExtension : public ::testing::Test {
 protected:
  void SetUp() override {
    // Apartment-threaded, as the shell runs extensions; TearDown balances this with
    // CoUninitialize.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // If the module or its exports cannot be loaded, the test body is not run.
    ASSERT_TRUE(dll_.Load());
  }
  void TearDown() override { CoUninitialize(); }

  // Creates one extension object through the class factory, as the shell does. On failure it
  // returns null after recording the failed expectation. The factory is released before returning,
  // so only the returned interface keeps the module busy.
  IShellExtInit* NewExtension() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(dll_.GetClassObject(kClsidKelvane, IID_IClassFactory,
                                  reinterpret_cast<void**>(&factory)),
              S_OK);
    if (!factory) return nullptr;
    IShellExtInit* init = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init)),
              S_OK);
    factory->Release();
    return init;
  }

  // Pages the extension adds for `files`; the pages are destroyed again.
  int PagesFor(const std::vector<std::wstring>& files) {
    IShellExtInit* init = NewExtension();
    // -1 separates "no object could be created" from an extension that adds zero pages.
    if (!init) return -1;
    IDataObject* selection = NewSelection(files);
    EXPECT_EQ(init->Initialize(nullptr, selection, nullptr), S_OK);
    // Released straight after Initialize, so the extension must take what it needs from the
    // selection during that call.
    selection->Release();
    IShellPropSheetExt* sheet = nullptr;
    EXPECT_EQ(init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&sheet)),
              S_OK);
    std::vector<HPROPSHEETPAGE> pages;
    EXPECT_EQ(sheet->AddPages(CollectPage, reinterpret_cast<LPARAM>(&pages)), S_OK);
    sheet->Release();
    init->Release();
    // Pages not handed to a sheet belong to the caller. Destroying them gives back what they hold
    // in the module, which the final CanUnloadNow check depends on.
    for (HPROPSHEETPAGE page : pages) DestroyPropertySheetPage(page);
    return static_cast<int>(pages.size());
  }

  PropModule dll_;
};

TEST_F(ShellExtension, OffersThePageForOneFileWithAnAcceptedExtension) {
  const std::wstring folder = L"C:\\photos\\";
  struct Case {
    std::vector<std::wstring> files;
    int pages;
  };
  std::vector<Case> cases;
  // Each accepted extension is tried in lower case with base "a" and in upper case with base "B":
  // ".cr2" gives a.cr2 and B.CR2, both expecting one page.
  for (const wchar_t* ext : {L".jpeg", L".jpg", L".tiff", L".tif", L".nef", L".orf", L".cr2",
                             L".mrw", L".psd", L".crw", L".dng", L".erf", L".raf", L".mov",
                             L".srf", L".pef", L".heic", L".heif", L".hif", L".avif",
                             L".cr3", L".mp4", L".m4v", L".3gp", L".png", L".webp", L".jxl",
                             L".arw", L".sr2", L".srw", L".nrw", L".rwl", L".3fr", L".iiq",
                             L".rw2"}) {
    cases.push_back({{folder + L"a" + ext}, 1});
    std::wstring upper = ext;
    // Uppercases in place; std::wstring::data() is writable since C++17.
    CharUpperW(upper.data());
    cases.push_back({{folder + L"B" + upper}, 1});
  }
  // Kinds the loader reads but the page is not offered for, and others.
  for (const wchar_t* ext : {L".avi", L".x3f", L".jp2", L".dcr", L".nsk", L".dcm", L".txt",
                             L".jpg.txt", L".jpgx", L"."})
    cases.push_back({{folder + L"a" + ext}, 0});
  cases.push_back({{folder + L"PHOTO.JPG"}, 1});
  cases.push_back({{folder + L"写真.Jpg"}, 1});
  cases.push_back({{folder + L"noextension"}, 0});
  // The ".jpg" belongs to the folder, so only the final path component's extension counts.
  cases.push_back({{L"C:\\folder.jpg\\noextension"}, 0});
  cases.push_back({{L"C:\\folder.jpg\\"}, 0});
  // More than one file gets no page, even when every file is accepted.
  cases.push_back({{folder + L"a.jpg", folder + L"b.jpg"}, 0});
  cases.push_back({{folder + L"a.jpg", folder + L"b.txt"}, 0});
  cases.push_back({{folder + L"a.txt", folder + L"b.jpg"}, 0});
  // An empty selection still yields a valid DROPFILES holding only the terminating null.
  cases.push_back({{}, 0});
  for (const Case& c : cases) {
    std::wstring label;
    for (const auto& f : c.files) label += f + L" ";
    // The file list is attached to each failure so the case can be identified.
    EXPECT_EQ(PagesFor(c.files), c.pages) << text::WideToUtf8(label);
  }
  // Every case has released its objects and destroyed its pages by now, so a reference leaked by
  // any case shows up here.
  EXPECT_EQ(dll_.CanUnloadNow(), S_OK);
}

TEST_F(ShellExtension, ClassFactoryAnswersOnlyForItsClassAndInterfaces) {
  // Seeded with a non-null value so the test can see that a failed GetClassObject clears the out
  // pointer.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(dll_.GetClassObject(CLSID_NULL, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(dll_.GetClassObject(kClsidKelvane, IID_IClassFactory, nullptr), E_POINTER);

  IClassFactory* factory = nullptr;
  ASSERT_EQ(dll_.GetClassObject(kClsidKelvane, IID_IClassFactory,
                                reinterpret_cast<void**>(&factory)),
            S_OK);
  EXPECT_EQ(dll_.CanUnloadNow(), S_FALSE);
  IUnknown* unknown = nullptr;
  // A non-null outer unknown asks for aggregation, which the factory refuses.
  EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), IID_IUnknown,
                                    reinterpret_cast<void**>(&unknown)),
            CLASS_E_NOAGGREGATION);
  // The extension does not implement IDataObject, and the out pointer must come back null.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDataObject, reinterpret_cast<void**>(&unknown)),
            E_NOINTERFACE);
  EXPECT_EQ(unknown, nullptr);

  // LockServer keeps the module loaded without any object.
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  factory->Release();
  // The factory is released, so the server lock alone must still hold the module.
  EXPECT_EQ(dll_.CanUnloadNow(), S_FALSE);
  ASSERT_EQ(dll_.GetClassObject(kClsidKelvane, IID_IClassFactory,
                                reinterpret_cast<void**>(&factory)),
            S_OK);
  // Balances the earlier lock; once this second factory is released, nothing holds the module.
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  factory->Release();
  EXPECT_EQ(dll_.CanUnloadNow(), S_OK);

  // Both interfaces of the extension object reach the same object.
  IShellExtInit* init = NewExtension();
  ASSERT_NE(init, nullptr);
  IShellPropSheetExt* sheet = nullptr;
  ASSERT_EQ(init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&sheet)), S_OK);
  IUnknown* a = nullptr;
  IUnknown* b = nullptr;
  init->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a));
  sheet->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b));
  // COM identity: IUnknown obtained through any interface of one object is the same pointer.
  EXPECT_EQ(a, b);
  a->Release();
  b->Release();
  EXPECT_EQ(sheet->ReplacePage(0, nullptr, 0), E_NOTIMPL);
  EXPECT_EQ(init->Initialize(nullptr, nullptr, nullptr), E_INVALIDARG);
  sheet->Release();
  // sheet is released but init still holds the object, so the module stays busy.
  EXPECT_EQ(dll_.CanUnloadNow(), S_FALSE);
  init->Release();
  EXPECT_EQ(dll_.CanUnloadNow(), S_OK);
}

// Explorer's way: initialise, add pages into a sheet, show it, close it,
// release; afterwards nothing of the module is alive.
TEST_F(ShellExtension, HostedInAPropertySheetLeavesNothingAlive) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  // The common control classes must be registered before PropertySheetW creates the sheet and its
  // tab control.
  InitCommonControlsEx(&controls);
  IShellExtInit* init = NewExtension();
  ASSERT_NE(init, nullptr);
  // The folder need not exist; one page is still expected, so the decision rests on the name.
  IDataObject* selection = NewSelection({L"C:\\missing\\PHOTO.JPG"});
  ASSERT_EQ(init->Initialize(nullptr, selection, nullptr), S_OK);
  selection->Release();
  IShellPropSheetExt* ext = nullptr;
  ASSERT_EQ(init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&ext)), S_OK);
  std::vector<HPROPSHEETPAGE> pages;
  ext->AddPages(CollectPage, reinterpret_cast<LPARAM>(&pages));
  ext->Release();
  init->Release();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(dll_.CanUnloadNow(), S_FALSE);  // the page holds the module

  PROPSHEETHEADERW header = {};
  header.dwSize = sizeof header;
  // PSH_MODELESS makes PropertySheetW return the sheet window instead of running its own loop, so
  // the test can inspect and destroy it.
  header.dwFlags = PSH_MODELESS | PSH_NOAPPLYNOW;
  header.pszCaption = L"PHOTO.JPG";
  header.nPages = static_cast<UINT>(pages.size());
  header.phpage = pages.data();
  auto sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
  ASSERT_NE(sheet, nullptr);
  // The tab text is the title the page gives itself, read back to check it.
  HWND tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  ASSERT_NE(tabs, nullptr);
  wchar_t caption[64] = {};
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = 64;
  SendMessageW(tabs, TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(caption, L"Kelvane");
  MSG msg;
  // Drains pending messages once so the page processes its creation and initialisation before it
  // is destroyed.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!PropSheet_IsDialogMessage(sheet, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // Destroying the sheet destroys the page, which gives up its hold on the module.
  DestroyWindow(sheet);
  EXPECT_EQ(dll_.CanUnloadNow(), S_OK);
}

// --- Registration ---------------------------------------------------------

const std::wstring kClsidKey = std::wstring(L"Software\\Classes\\CLSID\\") + kClsidKelvaneText;
const std::wstring kHandlerKey =
    L"Software\\Classes\\*\\shellex\\PropertySheetHandlers\\Kelvane PropertySheet";
const std::wstring kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved";

// /s suppresses regsvr32's message boxes, and the DLL path is quoted in case it contains spaces.
// Returns regsvr32's exit code, or -1 when RunProgram cannot start it or it does not finish in
// time.
int Regsvr32(const std::wstring& options) {
  return RunProgram(L"regsvr32.exe /s " + options + L" \"" + PropDllPath() + L"\"");
}

// Checks each value registration writes under root. The server path is compared without case,
// since file paths on Windows ignore case.
void ExpectRegistered(HKEY root) {
  EXPECT_EQ(RegText(root, kClsidKey, nullptr), L"Kelvane PropertySheet");
  auto server = RegText(root, kClsidKey + L"\\InprocServer32", nullptr);
  ASSERT_TRUE(server.has_value());
  EXPECT_EQ(lstrcmpiW(server->c_str(), PropDllPath().c_str()), 0) << text::WideToUtf8(*server);
  EXPECT_EQ(RegText(root, kClsidKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  EXPECT_EQ(RegText(root, kHandlerKey, nullptr), kClsidKelvaneText);
  EXPECT_EQ(RegText(root, kApprovedKey, kClsidKelvaneText), L"Kelvane PropertySheet");
}

void ExpectNotRegistered(HKEY root) {
  EXPECT_FALSE(RegKeyExists(root, kClsidKey));
  EXPECT_FALSE(RegKeyExists(root, kHandlerKey));
  EXPECT_FALSE(RegText(root, kApprovedKey, kClsidKelvaneText).has_value());
}

// True when the process token is elevated; the plain-regsvr32 test uses this to pick the hive it
// expects.
bool Elevated() {
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  TOKEN_ELEVATION elevation = {};
  DWORD size = 0;
  BOOL ok = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
  CloseHandle(token);
  return ok && elevation.TokenIsElevated;
}

// Each test starts from no registration in either hive.
class Registration : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* scope : {L"user", L"machine"}) {
      // /n skips DllRegisterServer and /i calls DllInstall with the scope as its command line.
      // Unregistering a scope with nothing registered must still exit with 0.
      ASSERT_EQ(Regsvr32(std::wstring(L"/u /n /i:") + scope), 0);
    }
  }
};

TEST_F(Registration, PerUserAndPerMachineWithRegsvr32) {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    SCOPED_TRACE(root == HKEY_CURRENT_USER ? "per user" : "per machine");
    const std::wstring scope = root == HKEY_CURRENT_USER ? L"user" : L"machine";
    const HKEY other = root == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // Registering one scope must write only its own hive, which ExpectNotRegistered(other) checks.
    ASSERT_EQ(Regsvr32(L"/n /i:" + scope), 0);
    ExpectRegistered(root);
    ExpectNotRegistered(other);
    ASSERT_EQ(Regsvr32(L"/u /n /i:" + scope), 0);
    ExpectNotRegistered(root);
    // Unregistering twice is no error.
    EXPECT_EQ(Regsvr32(L"/u /n /i:" + scope), 0);
  }
}

TEST_F(Registration, PlainRegsvr32FollowsTheElevationAndCoCreateFindsTheClass) {
  // Without /i, regsvr32 calls DllRegisterServer, and the hive it writes is expected to follow the
  // process's elevation.
  const HKEY root = Elevated() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  SCOPED_TRACE(Elevated() ? "elevated: per machine" : "not elevated: per user");
  std::printf("regsvr32 registers %s\n", Elevated() ? "per machine" : "per user");
  ASSERT_EQ(Regsvr32(L""), 0);
  ExpectRegistered(root);

  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellExtInit* init = nullptr;
  // Goes through the registry just written rather than PropModule, so this shows that COM finds
  // the class.
  EXPECT_EQ(CoCreateInstance(kClsidKelvane, nullptr, CLSCTX_INPROC_SERVER, IID_IShellExtInit,
                             reinterpret_cast<void**>(&init)),
            S_OK);
  if (init) init->Release();
  // A delay of 0 asks COM to free idle in-process servers at once instead of after the usual
  // delay.
  CoFreeUnusedLibrariesEx(0, 0);
  CoUninitialize();

  ASSERT_EQ(Regsvr32(L"/u"), 0);
  ExpectNotRegistered(root);
}

}  // namespace
}  // namespace kelvane::wintest
