// A plain Windows program of a few lines that prints its argument on the
// default printer, as the document's name and as the page's text, with the
// spooler's own calls and nothing of Qt's or the calculator's: what the print
// server then receives as the job's name is what the system passes on.
#include <cstdio>
#include <cwchar>

#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    wchar_t printer[512];
    DWORD size = 512;
    if (!GetDefaultPrinterW(printer, &size))
        return 1;
    HDC dc = CreateDCW(L"WINSPOOL", printer, nullptr, nullptr);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = argv[1];
    const bool printed = dc && StartDocW(dc, &document) > 0 && StartPage(dc) > 0
        && ExtTextOutW(dc, 300, 300, 0, nullptr, argv[1], UINT(wcslen(argv[1])), nullptr)
        && EndPage(dc) > 0 && EndDoc(dc) > 0;
    std::printf("%s\n", printed ? "printed" : "failed");
    return printed ? 0 : 1;
}
