/*
 * Turns error messages from the log into a JSON report and hands it in batches to the request
 * queue. A message passes from the subscription to HandleLog, which filters it, appends an entry
 * and may call Send; the completion, or a change of scene, leads to OnSent, which starts an empty
 * report. The frame and error counters decide when a batch goes, while the sending flag and the
 * post number keep one batch in flight at a time.
 */
#include "app/ErrorReporter.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {

namespace {

constexpr int kMockErrorPeriod = 60;

// Without a line break, find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string SecondsText(double seconds) {
    char buffer[64];
    // to_chars writes no terminating zero, so the text is cut at result.ptr; the shortest form of
    // a double fits within 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

// What the log subscription holds: it may be called on any thread and after the reporter is
// gone, so it reads only its own fixed thread id before touching the reporter, on the main
// thread only.
struct ErrorReporter::Sink {
    std::thread::id mainThread = std::this_thread::get_id();
    engine::Ref<ErrorReporter> reporter;
};

void ErrorReporter::OnEnable() {
    // The sink takes the thread running this line as the main thread, so enabling has to happen
    // there. The lambda owns a share of the sink, which keeps it alive past the reset in
    // OnDisable.
    sink_ = std::make_shared<Sink>();
    sink_->reporter = this;
    subscription_ = engine::log::Subscribe([sink = sink_](const engine::log::Message& message) {
        if (std::this_thread::get_id() != sink->mainThread) return;
        if (ErrorReporter* reporter = sink->reporter.Get()) reporter->HandleLog(message);
    });
    ResetReport();
}

void ErrorReporter::OnDisable() {
    engine::log::Unsubscribe(subscription_);
    sink_.reset();
}

void ErrorReporter::ResetReport() {
    errorJsonObject = engine::JsonObject{};
    // HandleLog appends to this array without a check, so every fresh report needs it.
    errorJsonObject.Set("errorLog", engine::JsonArray{});
    errorJsonObject.Set("deviceId", DeviceIdPlugin::GetDeviceId());
    errorJsonObject.Set("clientVersion", DeviceIdPlugin::GetClientVersion());
    errorJsonObject.Set("macAddress", DeviceIdPlugin::GetMacAddress());
    errorJsonObject.Set("platform", "android");
    errorJsonObject.Set("version", "free");
    if (const Player* player = App::Player()) errorJsonObject.Set("user_id", player->id);
    currentError = 0;
}

void ErrorReporter::Update() {
    ++currentFrame;
    if (enableMockErrors && engine::Time::frameCount() % kMockErrorPeriod == 0) {
        ProvokeMockError();
    }
}

void ErrorReporter::ProvokeMockError() {
    try {
        switch (engine::Random::Range(1, 5)) {
            case 1:
                throw std::logic_error("NullReferenceException: a value added to a missing table");
            case 3: {
                engine::JsonObject table;
                table.Set("key", 1);
                if (table.Contains("key")) {
                    throw std::invalid_argument(
                        "ArgumentException: An item with the same key has already been added.");
                }
                break;
            }
            case 4:
                if (!engine::Files::ReadText(engine::Files::DataPath() / "blahblah.txt")) {
                    throw std::runtime_error("FileNotFoundException: Could not find file \"" +
                                             (engine::Files::DataPath() / "blahblah.txt").string() +
                                             "\"");
                }
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        // The caught error is logged rather than given to HandleLog directly, so it takes the
        // subscription's route. Its stack is empty, which leaves IsRepeat to judge by the text
        // alone.
        engine::log::Write(
            {engine::log::Level::Exception, error.what(), {}, "ErrorReporter.Update"});
    }
}

// Searches inside the stored text instead of testing equality, because HandleLog stores it behind
// the client version and an underscore: "Boom" is found in "1.2_Boom". Only the current report is
// searched, so an error can be collected again after ResetReport.
bool ErrorReporter::IsRepeat(const std::string& text, const std::string& stack) const {
    const std::string firstLine = FirstLine(stack);
    const engine::Json* log = errorJsonObject.Find("errorLog");
    if (log == nullptr || !log->IsArray()) return false;
    for (const engine::Json& entry : *log->AsArray()) {
        const engine::Json* exception = entry.Find("exception");
        const engine::Json* entryStack = entry.Find("stack");
        if (exception == nullptr || entryStack == nullptr) continue;
        const auto exceptionText = exception->AsString();
        const auto stackText = entryStack->AsString();
        if (exceptionText && stackText && exceptionText->find(text) != std::string_view::npos &&
            stackText->find(firstLine) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

void ErrorReporter::HandleLog(const engine::log::Message& message) {
    using engine::log::Level;
    if (message.level != Level::Error && message.level != Level::Exception) return;
    // Messages logged while one is handled come from the reporting itself.
    if (handling_) return;
    // Repeats leave before the counter and the crash flag change, so one error logged in every
    // frame fills a single entry.
    if (IsRepeat(message.text, message.stack)) return;
    if (timesSent >= maxSent) return;
    handling_ = true;
    ++currentError;
    engine::Prefs::Current().SetInt("tarvo_crashed", 1);
    engine::JsonObject entry;
    entry.Set("exception", DeviceIdPlugin::GetClientVersion() + "_" + message.text);
    entry.Set("stack", message.stack);
    entry.Set("time", SecondsText(engine::Time::timeSinceLevelLoad()));
    entry.Set("scene", engine::SceneManager::ActiveSceneName() + "_");
    errorJsonObject["errorLog"].AsArray()->push_back(std::move(entry));
    // With the default settings the fifth collected error sends the batch, or the first one once
    // 9000 updates have passed since the last send.
    if (!sending && (currentFrame >= frameSkipper || currentError >= totalMaximumErrors)) Send();
    handling_ = false;
}

void ErrorReporter::Send() {
    net::JsonApiRequester* requester = App::ApiRequester();
    // Without the queue nothing can be sent: keep collecting and try at the next error.
    if (requester == nullptr) return;
    sending = true;
    // The number tells this post from earlier ones: if post 1 was given up at a scene change and
    // post 2 is in flight, a late callback carrying 1 is ignored.
    const std::uint64_t post = ++post_;
    postScene_ = engine::SceneManager::ActiveSceneName();
    engine::Ref<ErrorReporter> self = this;
    requester->DoPost(
        "/api/errors", errorJsonObject,
        [self, post](const std::string&, const std::optional<engine::JsonObject>&) {
            if (ErrorReporter* reporter = self.Get()) reporter->OnSent(post);
        },
        10, true);
    // The counters restart when the batch is handed over, not when it completes, and timesSent
    // counts the attempt whatever its outcome.
    currentError = 0;
    currentFrame = 0;
    ++timesSent;
}

void ErrorReporter::OnSent(std::uint64_t post) {
    // A completion of a post already given up for dropped changes nothing.
    if (!sending || post != post_) return;
    ResetReport();
    sending = false;
}

void ErrorReporter::OnSceneLoaded(const std::string& sceneName) {
    // The queue drops the post without a callback when another scene loads: end it here.
    if (sending && sceneName != postScene_) OnSent(post_);
}

}  // namespace zentorra
