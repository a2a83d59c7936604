#include <gtest/gtest.h>

#include "social/ClubManager.h"
#include "social/ClubTestSupport.h"

namespace zentorra {
namespace {

class ClubProtocolTest : public testing::ClubFixture {};

TEST_F(ClubProtocolTest, TheFirstSyncSendsOnePutAndTheReplyFillsTheModel) {
    player().Properties().profile_name("Zed");
    player().Properties().profile_avatar_id = 4;
    ASSERT_EQ(SyncNow(), true);
    ASSERT_EQ(ClubPuts(), 1u);
    const auto request = server.RequestsTo("PUT", kClub).back();
    EXPECT_EQ(request.path, "/api/clubs/" + player().id);
    EXPECT_EQ(LastPutBody().Write(), R"({"name":"Zed","avatar":4})");
    EXPECT_EQ(ClubManager::clubName(), "The Loopbacks");
    EXPECT_EQ(ClubManager::clubUserCount(), 3);
    EXPECT_EQ(ClubManager::clubUserRank(), 3);
    EXPECT_EQ(ClubManager::clubRank(), 12);
}

}  // namespace
}  // namespace zentorra
