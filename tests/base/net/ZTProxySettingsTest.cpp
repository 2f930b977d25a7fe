/*
 * Checks how a proxy is chosen from settings in the registry and when a host is exempt from it. A
 * TestRegistry supplies the values as lines of registry text and has to stay alive while the
 * lookup runs. ZTGetProxySettings is tested with a bare host and ZTGetProxyForUrl with whole URLs,
 * while ZTProxyBypassMatches is tested alone on single entries. A direct connection counts as a
 * successful lookup with an empty host and port 0.
 */
#include "base/net/ZTProxySettings.h"

#include "tests/base/net/NetTestSupport.h"

#include <gtest/gtest.h>

namespace zt_proxy_settings_test {

using namespace nettest;

struct ProxyResult {
    std::string host;
    uint16_t port;
};

// The outputs start as "stale" and 1, so a lookup that finds no proxy must overwrite both; leaving
// them untouched would show as a wrong result.
ProxyResult ForHost(int32_t scheme, const char *host) {
    ZTString proxyHost("stale");
    uint16_t proxyPort = 1;
    EXPECT_EQ(ZTGetProxySettings(scheme, host, proxyHost, proxyPort), 0);
    return {proxyHost.GetText(), proxyPort};
}

TEST(ProxySettingsTest, ProxyServerEntriesApplyByScheme) {
    struct Case {
        const char *proxyServer;
        int32_t scheme;
        const char *host;
        uint16_t port;
    };
    // An entry without a scheme serves all three schemes. In "ftp=f1:21;p3:3128;http=p1:8080" an
    // HTTP lookup passes over the ftp entry and takes p3, so the later http entry is never used.
    // When no entry fits the scheme, the result is direct.
    const Case cases[] = {
        {"http=p1:8080;https=p2:8443", ZTProxySchemeHttps, "p2", 8443},
        {"http=p1:8080;https=p2:8443", ZTProxySchemeHttp, "p1", 8080},
        {"http=p1:8080;https=p2:8443", ZTProxySchemeFtp, "", 0},
        {"p3:3128", ZTProxySchemeHttp, "p3", 3128},
        {"p3:3128", ZTProxySchemeHttps, "p3", 3128},
        {"p3:3128", ZTProxySchemeFtp, "p3", 3128},
        // The first entry that yields a port wins; entries without ":" are ignored.
        {"ftp=f1:21;p3:3128;http=p1:8080", ZTProxySchemeFtp, "f1", 21},
        {"ftp=f1:21;p3:3128;http=p1:8080", ZTProxySchemeHttp, "p3", 3128},
        {"justahost;http=p1:8080", ZTProxySchemeHttp, "p1", 8080},
        // Scheme names compare case-sensitively.
        {"HTTP=p1:8080", ZTProxySchemeHttp, "", 0},
    };
    for (const Case &c : cases) {
        // One registry per case, gone at the end of the pass, so no value leaks into the next
        // case.
        TestRegistry registry({std::string("\"ProxyServer\"=\"") + c.proxyServer + "\""});
        ProxyResult result = ForHost(c.scheme, "server.example");
        EXPECT_EQ(result.host, c.host) << c.proxyServer << " scheme " << c.scheme;
        EXPECT_EQ(result.port, c.port) << c.proxyServer << " scheme " << c.scheme;
    }
}

TEST(ProxySettingsTest, SwitchedOffOrMissingSettingsMeanDirect) {
    struct Case {
        std::vector<std::string> lines;
        const char *host;
    };
    // Either switch set to 0 turns the proxy off. ProxyEnable may be missing: the entries test
    // above sets only ProxyServer and still gets a proxy. The switch alone, without a server,
    // means direct.
    const Case cases[] = {
        {{"\"ProxyServer\"=\"p3:3128\"", "\"ProxyEnable\"=dword:00000001"}, "p3"},
        {{"\"ProxyServer\"=\"p3:3128\"", "\"ProxyEnable\"=dword:00000000"}, ""},
        {{"\"ProxyServer\"=\"p3:3128\"", "\"UseProxySettings\"=dword:00000000"}, ""},
        {{"\"ProxyEnable\"=dword:00000001"}, ""},
    };
    for (const Case &c : cases) {
        TestRegistry registry(c.lines);
        EXPECT_EQ(ForHost(ZTProxySchemeHttp, "server.example").host, c.host);
    }
    // No settings key at all.
    TestRegistry other({"\"ProxyServer\"=\"p3:3128\""}, "HKEY_CURRENT_USER\\Software\\Other");
    // The values exist but under a different key, so the lookup must not find them and still
    // returns 0.
    ProxyResult result = ForHost(ZTProxySchemeHttp, "server.example");
    EXPECT_EQ(result.host, "");
    EXPECT_EQ(result.port, 0);
}

TEST(ProxySettingsTest, BypassEntriesMatchNamesExactlyAndAddressesByPrefix) {
    struct Case {
        const char *host;
        const char *entry;
        bool match;
    };
    const Case cases[] = {
        {"intranet", "intranet", true},
        {"intranet2", "intranet", false},
        {"Intranet", "intranet", false},
        {"10.1.2.3", "10.1.2.3", true},
        {"10.1.2.3", "10.1.2.4", false},
        {"10.1.2.3", "10.*", true},
        {"11.1.2.3", "10.*", false},
        {"10.1.2.3", "10", true},
        {"10.1.2.3", "10.1", true},
        {"10.1.9.9", "10.1.*", true},
        {"10.2.2.3", "10.1", false},
        {"192.168.5.77", "192.168.5.0/24", true},
        {"192.168.6.1", "192.168.5.0/24", false},
        {"10.1.2.200", "10.1.2.128/25", true},
        {"10.1.2.100", "10.1.2.128/25", false},
        // Names never match address entries, and an entry of no value matches nothing.
        {"host.example", "*.example", false},
        {"10.1.2.3", "*", false},
        {"10.1.2.3", "0.0.0.0/0", false},
        {"10.1.2.3", "10.x.*", false},
        {"10.1.2.3", "10.1.2.0/", false},
        {"10.1.2.3", "10.1.2.3.4/8", false},
        {"10.1.2.3", "300.*", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZTProxyBypassMatches(c.host, c.entry), c.match) << c.host << " vs " << c.entry;
}

TEST(ProxySettingsTest, OverrideListExemptsHostsAndUrlsAreTestedByTheirHostAlone) {
    // All cases share these settings: two proxies by scheme and three exemptions, an address
    // prefix, a network and a name.
    TestRegistry registry({"\"ProxyServer\"=\"http=p1:8080;https=p2:8443\"",
                           "\"ProxyOverride\"=\"10.*;192.168.5.0/24;intranet\"", "\"ProxyEnable\"=dword:00000001"});
    struct Case {
        int32_t scheme;
        const char *url;
        const char *proxyHost;
        uint16_t proxyPort;
    };
    const Case cases[] = {
        {ZTProxySchemeHttp, "http://10.9.9.9/x", "", 0},
        {ZTProxySchemeHttp, "http://192.168.5.77:8080/x", "", 0},
        {ZTProxySchemeHttp, "http://192.168.6.1/x", "p1", 8080},
        {ZTProxySchemeHttps, "https://intranet:8443/servlet/vfs?p=1", "", 0},
        {ZTProxySchemeHttps, "https://intranet2:8443/servlet/vfs", "p2", 8443},
        {ZTProxySchemeHttps, "https://intranet", "", 0},
        {ZTProxySchemeHttps, "intranet/path", "", 0},
        // The host ends at the path even when a colon follows later.
        {ZTProxySchemeHttps, "https://intranet/a:b", "", 0},
        {ZTProxySchemeHttp, "http://intranet?next=http://x", "", 0},
        {ZTProxySchemeHttp, "http://outside.example/", "p1", 8080},
    };
    for (const Case &c : cases) {
        // Filled with wrong values again, so that a direct result has to be written and not just
        // left.
        ZTString host("stale");
        uint16_t port = 1;
        EXPECT_EQ(ZTGetProxyForUrl(c.scheme, c.url, host, port), 0);
        EXPECT_STREQ(host.GetText(), c.proxyHost) << c.url;
        EXPECT_EQ(port, c.proxyPort) << c.url;
    }
}

} // namespace zt_proxy_settings_test
