// SPDX-License-Identifier: MIT
// The version resources of ormic.exe and ormic-eval.exe, read back the way
// Explorer and installers read them (GetFileVersionInfoW, VerQueryValueW):
// product, company, version numbers and the copyright line of LICENSE.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
    std::wstring out(size_t(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, out.data(), n);
    return out;
}

std::string Narrow(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
    return out;
}

// The whole version resource of a file; empty when it has none.
std::vector<unsigned char> VersionBlock(const std::string& path) {
    const std::wstring file = Wide(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return {};
    return block;
}

// A string of the US English, Unicode table: the one the resource declares.
std::optional<std::string> VersionString(std::vector<unsigned char>& block, const char* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + Wide(name);
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || value == nullptr) return std::nullopt;
    return Narrow(static_cast<const wchar_t*>(value));
}

std::string LicenseCopyrightLine() {
    std::ifstream in(ORMIC_LICENSE_PATH);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Copyright ", 0) == 0) return line;
    }
    return {};
}

struct ProgramCase {
    const char* name;
    const char* path;
    const char* fileName;
    const char* description;
};

class VersionResource : public testing::TestWithParam<ProgramCase> {};

TEST_P(VersionResource, NamesTheProductTheCompanyAndTheLicensesCopyright) {
    const ProgramCase& c = GetParam();
    std::vector<unsigned char> block = VersionBlock(c.path);
    ASSERT_FALSE(block.empty()) << c.path << " has no readable version resource";

    const std::string copyright = LicenseCopyrightLine();
    ASSERT_FALSE(copyright.empty()) << "no Copyright line in " << ORMIC_LICENSE_PATH;
    const struct {
        const char* key;
        std::string want;
    } strings[] = {
        {"ProductName", "Ormic"},           {"CompanyName", "Vexa"},       {"ProductVersion", ORMIC_VERSION},
        {"FileVersion", ORMIC_VERSION},     {"LegalCopyright", copyright}, {"OriginalFilename", c.fileName},
        {"FileDescription", c.description},
    };
    for (const auto& s : strings) {
        EXPECT_EQ(VersionString(block, s.key).value_or("(missing)"), s.want) << s.key;
    }
}

TEST_P(VersionResource, FixedPartHoldsTheVersionNumbersOfAnApplication) {
    std::vector<unsigned char> block = VersionBlock(GetParam().path);
    ASSERT_FALSE(block.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug, pre-release or patched flag";

    // "1.0" is 1.0.0.0: major and minor in the high and low word of the first
    // number, the missing parts zero.
    unsigned parts[4] = {0, 0, 0, 0};
    std::istringstream version(ORMIC_VERSION);
    for (unsigned& part : parts) {
        if (!(version >> part)) break;
        version.ignore(1, '.');
    }
    const DWORD ms = (parts[0] << 16) | parts[1];
    const DWORD ls = (parts[2] << 16) | parts[3];
    EXPECT_EQ(fixed->dwFileVersionMS, ms);
    EXPECT_EQ(fixed->dwFileVersionLS, ls);
    EXPECT_EQ(fixed->dwProductVersionMS, ms);
    EXPECT_EQ(fixed->dwProductVersionLS, ls);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResource,
                         testing::Values(ProgramCase{"ormic", ORMIC_EXE_PATH, "ormic.exe", "Ormic calculator"},
                                         ProgramCase{"ormic_eval", ORMIC_EVAL_EXE_PATH, "ormic-eval.exe",
                                                     "Ormic expression evaluator"}),
                         [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The reader itself: a program built without the resource reads as having
// none, so the cases above would see a resource that went missing.
TEST(VersionResourceReader, FindsNoneInAProgramWithout) { EXPECT_TRUE(VersionBlock(ORMIC_PLAIN_EXE_PATH).empty()); }

}  // namespace
