// The input is a session with a fresh server, one step a line:
//
//     controller/action RECORD    the record, sealed in an envelope so that it reaches the route
//     post BODY                   any bytes in place of an envelope
//     get PATH NAME=VALUE...      a plain call
//     wait HOURS
//
// No mutation could guess a key or a bill's number, so "$name" stands for what the server last gave under
// that name, and "$sealed(TEXT)" in a body for the text's enciphered pieces.

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/text.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"
#include "fuzz_target.hpp"
#include "server/api/api.hpp"
#include "server/back_office.hpp"
#include "server/store/schema.hpp"
#include "server/wechat/simulated_wechat.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo::server {
namespace {

/// A short key, so that the time goes to the routes.
constexpr int kKeyBits = 1024;
constexpr size_t kPieceBytes = 117;
constexpr size_t kMostSteps = 24;
// With at most 24 steps of at most 1000 hours, a session's clock stays within 86,400,000 seconds
// of this start.
constexpr int64_t kStartSeconds = 1'933'502'400;
constexpr int64_t kHourSeconds = 3600;
constexpr int kMostHours = 1000;

/// What is too slow to make for every input.
struct Rig {
    Rig() {
        folder.Write("request_key.pem", key.PrivatePem());
        // SQLite then does not wait for the disk. A power cut could spoil the file, which does not
        // matter in a temporary folder.
        database->RunScript("PRAGMA synchronous = OFF");
    }

    // One Rig serves all inputs, so rows left by one would change what the next one meets, and a
    // finding could not be repeated from its input alone.
    void EmptyBooks() const {
        database->RunScript(R"sql(
            DELETE FROM bills; DELETE FROM orders; DELETE FROM banned_positions; DELETE FROM ad_keys;
            DELETE FROM sign_ins; DELETE FROM daily_counts; DELETE FROM ledger; DELETE FROM balances;
            DELETE FROM tokens; DELETE FROM players)sql");
    }

    // Members are built in the order they stand: folder needs place, keys and database need
    // folder, and api takes the config, addresses, keys, database and wechat above it. Moving one
    // above what it uses would hand over an object that is not yet built.
    const TempFolder place;
    const DataFolder folder{place.Path()};
    const RsaKey key = RsaKey::Generate(kKeyBits);
    const Config config = ReadConfig({PACKAGED_SETTINGS});
    const Addresses addresses{"https://localhost", "http://localhost"};
    const Keys keys{folder};
    const std::unique_ptr<Database> database = OpenDatabase(folder);
    SimulatedWeChat wechat;
    const Api api{{config, addresses, keys, *database, wechat, wechat}};
    const BackOffice office{place.Path()};
};

/// What stands before the first separator, and what after it.
std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
    // Without a separator, at becomes the text's size, so "wait" gives "wait" and an empty rest,
    // as "wait 5" gives "wait" and "5". The second min keeps substr within its range.
    const size_t at = std::min(text.find(separator), text.size());
    return {std::string(text.substr(0, at)), std::string(text.substr(std::min(at + 1, text.size())))};
}

// Carries what the server gave from one step to the next: Filled puts the values in given_ into a
// line, and Send stores new ones from the answer.
class Session {
public:
    // Waiting no time sets the first timestamp and signature, without which Envelope's given_.at
    // would throw.
    explicit Session(const Rig& rig) : rig_(rig) { Wait(0); }

    void Step(std::string_view line) {
        const auto [verb, rest] = Cut(Filled(line), ' ');
        // Hours may be negative, which turns the clock back. "wait 5000" moves it by 1000, and a
        // rest that is no number by 0.
        if (verb == "wait") return Wait(std::clamp(ParseInt(rest).value_or(0), -kMostHours, kMostHours));
        if (verb == "get") return Get(rest);
        // Any other first word is taken as a route.
        Post(verb == "post" ? WithSealedParts(rest) : Envelope(verb, rest));
    }

private:
    void Wait(int hours) {
        nowSeconds_ += hours * kHourSeconds;
        given_["$timestamp"] = std::to_string(nowSeconds_);
        // The signature is made from the time, so the two must change together.
        given_["$signature"] = rig_.keys.Sign(nowSeconds_);
    }

    void Get(std::string_view text) {
        const auto [path, query] = Cut(text, ' ');
        HttpCall call{.path = std::string(Api::kRoot) + path};
        for (const std::string_view pair : Words(query)) call.query.insert(Cut(pair, '='));
        Send(call);
    }

    void Post(const std::string& body) {
        Send({.isPost = true, .path = "/api/advertising/interfaceProcessor", .body = body});
    }

    void Send(HttpCall call) {
        // Before any token has been given, this makes an empty one and the call goes out with
        // that.
        call.token = given_["$token"];
        // Nothing here catches: a body that is not JSON, or that lacks code or data, is a finding
        // too.
        const Json answer = Json::parse(rig_.api.Serve(call, nowSeconds_).body);
        Insist(answer.at("code").is_number_integer(), "every answer has a code");
        Remember(answer.at("data"));
        // An answer whose data is a bare string is taken for an ad key, whichever route gave it. A
        // revenue of 12.5 is enciphered with it, so that a later line can send $ecpm.
        if (const auto* adKey = answer.at("data").get_ptr<const std::string*>()) {
            given_["$key"] = *adKey;
            given_["$ecpm"] = ToBase64(AesEncrypt(*adKey, rig_.config.ads.revenueIv, "12.5"));
        }
    }

    void Remember(const Json& data) {
        if (!data.is_structured()) return;
        for (const std::string name : {"token", "order_sn", "transfer_bill_no"}) {
            if (data.contains(name)) given_["$" + name] = data.at(name);
        }
        // Parts come after the level that holds them, so when a name occurs more than once, the
        // value visited last is kept.
        for (const Json& part : data) Remember(part);
    }

    std::string Filled(std::string_view line) const {
        std::string text(line);
        for (const auto& [name, value] : given_) {
            if (text.find(name) != std::string::npos) text = ReplaceAll(text, name, value);
        }
        return text;
    }

    Json Sealed(std::string_view text) const {
        Json pieces = Json::array();
        // A text of 250 bytes becomes pieces of 117, 117 and 16 bytes, and an empty text an empty
        // array.
        for (size_t start = 0; start < text.size(); start += kPieceBytes) {
            pieces.push_back(ToBase64(rig_.key.Encrypt(text.substr(start, kPieceBytes))));
        }
        return pieces;
    }

    std::string WithSealedParts(const std::string& body) const {
        constexpr std::string_view kOpening = "$sealed(";
        const size_t start = body.find(kOpening);
        if (start == std::string::npos) return body;
        // The text ends at the first closing bracket, so it cannot hold one itself; with none, all
        // that is left gets sealed. Only the rest is searched again, never the enciphered pieces.
        const auto [plain, rest] = Cut(body.substr(start + kOpening.size()), ')');
        return body.substr(0, start) + Sealed(plain).dump() + WithSealedParts(rest);
    }

    std::string Envelope(std::string_view route, std::string_view record) const {
        const auto [controller, action] = Cut(route, '/');
        // The route player/login gives {"controller":"player","api_name":"login"}. Both parts go
        // in as they stand, so a quote in the route changes the JSON that is sealed.
        const std::string words = R"({"controller":")" + controller + R"(","api_name":")" + action + R"("})";
        return Json{{"data", Sealed(record)},
                    {"copies_data", Sealed(words)},
                    {"signature", given_.at("$signature")},
                    {"timestamp", nowSeconds_}}
            .dump();
    }

    const Rig& rig_;
    int64_t nowSeconds_ = kStartSeconds;
    std::map<std::string, std::string> given_;
};

}  // namespace
}  // namespace lumaloo::server

void lumaloo::TryInput(std::string_view input) {
    static const server::Rig rig;
    rig.EmptyBooks();
    server::Session session(rig);
    std::vector<std::string_view> lines = SplitNonEmpty(input, '\n');
    // Steps past the limit are dropped; the min keeps resize from adding empty lines to a short
    // session.
    lines.resize(std::min(lines.size(), server::kMostSteps));
    for (const std::string_view line : lines) session.Step(line);
    Insist(rig.office.BooksAgree(), "every balance is the sum of its ledger");
}
