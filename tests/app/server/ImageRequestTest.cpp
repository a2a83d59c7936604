/*
 * Tests fetching a picture by url into a cache folder and handing it to a callback. A request can
 * take four paths: a cached file is delivered at once, a bad file name is refused at once, an
 * offline request fails without a callback, and otherwise a handler object in the scene downloads
 * the file while the world is stepped. The fixture points the data folder at a temporary one,
 * collects deliveries and popups in lists, and serves pictures from a local server, so each test
 * can tell which path was taken by looking at deliveries, handlers and the server's request count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/server/ImageRequest.h"
#include "app/server/JsonApiRequester.h"
#include "app/server/NetworkThreadingHandler.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra::net {
namespace {

using testsupport::ServerReply;
using namespace std::chrono_literals;

// One run of the callback. An empty texture means the request ended without a picture.
struct Delivery {
    std::string filename;
    std::optional<engine::Texture> texture;
};

// The size serves as a label that tells pictures apart: 3 by 2 comes from the server, 5 by 4 from
// a prepared cache. A failed encoding gives an empty string.
std::string PngOf(int width, int height) {
    const auto png = engine::Texture(width, height).EncodePng();
    return png ? std::string(png->begin(), png->end()) : std::string();
}

class ImageRequestTest : public ::testing::Test {
protected:
    ImageRequestTest() {
        engine::Files::SetDataPath(data.Path());
        // The hook captures this fixture, so the destructor has to remove it before the fixture is
        // gone.
        ImageRequest::SetErrorPopup([this](const std::string& title, const std::string& text) {
            popups.push_back(title + "|" + text);
        });
        server.Answer("GET", "/pictures/face.png", ServerReply::Bytes(PngOf(3, 2), "image/png"));
    }
    // Draining comes first, while the popup hook, the temporary folder and the lists that a late
    // callback may use are all still in place.
    ~ImageRequestTest() override {
        testsupport::DrainTransfers(world);
        ImageRequest::SetErrorPopup(nullptr);
        engine::Files::SetDataPath({});
    }

    ImageCallback Record() {
        return [this](const std::string& filename, const std::optional<engine::Texture>& texture) {
            deliveries.push_back({filename, texture});
        };
    }

    // Waits for at least count deliveries, so a surplus one does not fail here; tests that care
    // check the exact size themselves.
    bool StepUntilDelivered(std::size_t count) {
        return testsupport::StepUntil(world, [&] { return deliveries.size() >= count; });
    }

    std::string Picture(std::string_view path) const { return server.Url() + std::string(path); }

    // Each download is driven by one of these scene objects, so zero means that no transfer is
    // under way.
    static std::size_t Handlers() {
        return engine::FindObjectsOfType<NetworkThreadingHandler>().size();
    }

    engine::test::TempDir data;
    // Pretends the network is there for the whole test. Tests that need it gone put a second one
    // with false in their own scope.
    engine::net::ScopedReachability online{true};
    engine::log::Capture capture;
    engine::HeadlessWorld world;
    testsupport::TestGameServer server;
    std::vector<Delivery> deliveries;
    std::vector<std::string> popups;
};

TEST_F(ImageRequestTest, ADownloadIsCachedAndCalledBackWithThePicture) {
    auto request = ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());
    // A download must not call back from inside Create; the callback comes while the world is
    // stepped.
    EXPECT_TRUE(deliveries.empty());
    ASSERT_TRUE(StepUntilDelivered(1));

    EXPECT_EQ(deliveries[0].filename, "face.png");
    ASSERT_TRUE(deliveries[0].texture);
    EXPECT_EQ(deliveries[0].texture->Width(), 3);
    EXPECT_EQ(deliveries[0].texture->Height(), 2);
    EXPECT_EQ(request->PathToDownloadedImage(), data.Path() / "scrapbooks" / "face.png");
    EXPECT_EQ(engine::Files::ReadText(request->PathToDownloadedImage()), PngOf(3, 2));
    EXPECT_TRUE(ImageRequest::ImageInLocal("face.png"));
    EXPECT_FALSE(request->Failed());
}

// The cached picture is 5 wide and the server's is 3, so the width proves where it came from. The
// frames stepped afterwards would reveal a late request or a second callback.
TEST_F(ImageRequestTest, ACachedPictureIsCalledBackAtOnceWithoutTheNetwork) {
    ASSERT_TRUE(engine::Files::CreateDirectories(ImageRequest::CacheFolder()));
    ASSERT_TRUE(engine::Files::WriteAtomic(ImageRequest::CacheFolder() / "face.png", PngOf(5, 4)));
    engine::net::ScopedReachability offline(false);

    ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());

    ASSERT_EQ(deliveries.size(), 1u) << "called back before Create returned";
    ASSERT_TRUE(deliveries[0].texture);
    EXPECT_EQ(deliveries[0].texture->Width(), 5);
    EXPECT_EQ(Handlers(), 0u);
    world.StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(deliveries.size(), 1u);
}

// A damaged file and a missing one differ for the caller: the first gives a 256 by 256 picture,
// the second gives nothing.
TEST_F(ImageRequestTest, ACachedFileThatDoesNotDecodeGivesABlankPicture) {
    ASSERT_TRUE(engine::Files::CreateDirectories(ImageRequest::CacheFolder()));
    ASSERT_TRUE(engine::Files::WriteAtomic(ImageRequest::CacheFolder() / "bad.png", "not a png"));
    const auto texture = ImageRequest::LoadLocally("ignored", "bad.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 256);
    EXPECT_FALSE(ImageRequest::LoadLocally("ignored", "missing.png"));
}

// The fourth argument of Create decides only about the popup; the callback without a picture comes
// either way. Both lists belong to the fixture, so each pass clears them before it counts.
TEST_F(ImageRequestTest, AFailedDownloadShowsThePopupWhenAskedAndGivesNothing) {
    struct Case {
        bool showErrors;
        std::size_t popups;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.showErrors);
        deliveries.clear();
        popups.clear();
        ImageRequest::Create(Picture("/pictures/gone.png"), "gone.png", Record(), c.showErrors);
        ASSERT_TRUE(StepUntilDelivered(1));
        EXPECT_FALSE(deliveries[0].texture);
        ASSERT_EQ(popups.size(), c.popups);
        if (c.popups == 1) {
            EXPECT_EQ(popups[0],
                      "Connection Failed!|\nConnection is required\n to download Scrapbooks.\n"
                      "Please reconnect to internet.");
        }
        EXPECT_FALSE(ImageRequest::ImageInLocal("gone.png")) << "nothing is cached";
    }
}

// Unlike a failed download or a refused name, an offline request never calls back. Callers must
// look at Failed() and cannot wait for a delivery.
TEST_F(ImageRequestTest, WithoutNetworkNothingHappensAtAll) {
    engine::net::ScopedReachability offline(false);
    auto request = ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());
    world.StepFrames(5);
    EXPECT_TRUE(request->Failed());
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Handlers(), 0u);
}

TEST_F(ImageRequestTest, AnIconRequestOnlyFillsTheCache) {
    // With no callback there is no delivery to wait for, so the end is seen by the handler going
    // away. The fourth argument is the popup switch and the fifth the drop on a scene change, as
    // other tests here show.
    auto request = ImageRequest::Create(Picture("/pictures/face.png"), "icon.png", nullptr, false,
                                        false, false);
    ASSERT_TRUE(testsupport::StepUntil(world, [] { return Handlers() == 0; }));
    EXPECT_TRUE(ImageRequest::ImageInLocal("icon.png"));
}

// The one-time answer gives one request a 1 by 1 picture and the other gets the usual 3 by 2.
// Which finishes last is not fixed, so the cached width is compared with the second delivery and
// not with a number.
TEST_F(ImageRequestTest, TwoRequestsForOneNameDownloadTwiceAndTheLastWins) {
    server.AnswerOnce("GET", "/pictures/face.png", ServerReply::Bytes(PngOf(1, 1), "image/png"));
    ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());
    ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());
    ASSERT_TRUE(StepUntilDelivered(2));
    EXPECT_EQ(server.RequestCount(), 2u);
    const auto kept = ImageRequest::LoadLocally("", "face.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width(), deliveries[1].texture->Width());
}

// The rule is stricter than staying inside the folder: "sub/face.png" would stay inside and is
// refused too, as are an empty name and a backslash path. A refused name fails before any request
// is sent, and its callback runs with no picture before Create returns.
TEST_F(ImageRequestTest, HostileNamesNeverLeaveTheCacheFolder) {
    const char* names[] = {
        "../escape.png", "../../escape.png", "/tmp/escape.png", "", "sub/../../escape.png", "..",
        "sub/face.png",  "..\\escape.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        deliveries.clear();
        EXPECT_FALSE(ImageRequest::ImageInLocal(name));
        EXPECT_FALSE(ImageRequest::LoadLocally("", name));
        auto request = ImageRequest::Create(Picture("/pictures/face.png"), name, Record());
        ASSERT_EQ(deliveries.size(), 1u) << "refused at once";
        EXPECT_FALSE(deliveries[0].texture);
        EXPECT_TRUE(request->Failed());
    }
    // Gives a wrongly started download some frames in which to show up before the server and the
    // folder are checked.
    world.StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(engine::test::FolderListing(data.Path()), std::vector<std::string>{})
        << "nothing was written anywhere";
    EXPECT_TRUE(capture.Contains("refused a cache file name"));
}

// The popup switch is on here as well, yet a dropped request shows no popup, makes no callback and
// leaves no file.
TEST_F(ImageRequestTest, ADroppablePictureEndsSilentlyOnASceneChange) {
    engine::SceneManager::RegisterScene("Lobby", [] {});
    engine::SceneManager::RegisterScene("Profile", [] {});
    engine::SceneManager::LoadScene("Lobby");
    // Long enough for the scene change to fall in the middle of the transfer; the wait below makes
    // sure the request has reached the server first.
    server.Answer("GET", "/pictures/slow.png", ServerReply::Delayed(5000ms));
    ImageRequest::Create(Picture("/pictures/slow.png"), "slow.png", Record(), true, true);
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return server.RequestCount() == 1; }));

    engine::SceneManager::LoadScene("Profile");
    world.StepFrames(3);

    EXPECT_EQ(Handlers(), 0u);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(ImageRequest::ImageInLocal("slow.png"));
}

// Pictures and JSON requests are both driven by NetworkThreadingHandler objects, so the end of a
// picture must not be taken for the end of the JSON request at the head of the queue.
TEST_F(ImageRequestTest, APictureLeavesTheJsonQueueToTheRequestThatHoldsIt) {
    JsonApiRequester requester(server.Url());
    // Held long past the picture's whole exchange, even in a sanitized build on a busy machine:
    // the events request may only start once this reply is in.
    server.Answer("POST", "/api/users", ServerReply::Delayed(3000ms, R"({"meta":{}})"));
    std::vector<std::string> order;
    // The label is copied into the returned callback because the parameter is gone when note
    // returns; order outlives the stepping and is taken by reference.
    const auto note = [&](std::string what) {
        return [&order, what](const std::string&, const std::optional<engine::JsonObject>&) {
            order.push_back(what);
        };
    };
    requester.DoPost("/api/users", engine::JsonObject{}, note("users"));
    requester.DoPost("/api/events", engine::JsonObject{}, note("events"));
    ImageRequest::Create(Picture("/pictures/face.png"), "face.png", Record());

    // At this point the picture is done while the users reply is still held back, so an events
    // request on the server could only have been started by the picture's end.
    ASSERT_TRUE(StepUntilDelivered(1));
    world.StepFrames(3);
    EXPECT_TRUE(server.RequestsTo("POST", "/api/events").empty())
        << "the picture's end must not start the next JSON request";
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"users", "events"}));
}

}  // namespace
}  // namespace zentorra::net
