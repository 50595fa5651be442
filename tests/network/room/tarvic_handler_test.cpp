// The room layer's pacing handler: its acknowledgement thread follows the
// application's pause through the framework's link, and at quit the client
// is disconnected.
#include <gtest/gtest.h>

#include "framework/core/mono_instance.h"
#include "network/client/client_fixture.h"
#include "network/room/network_client_link.h"
#include "network/room/tarvic_handler.h"
#include "network/room/tarvic_network.h"

namespace {

using Network::TarvicHandler;

class TarvicHandlerTest : public network_testing::ClientFixture {
 protected:
  void SetUp() override {
    // The link goes in before the framework's instance is created, because pause and quit reach
    // the network layer through it.
    framework::NetworkLink::SetCurrent(&link_);
    framework::MonoInstance::Instance();
  }
  void TearDown() override {
    TarvicHandler::StopFallbackSendAckThread();
    ClientFixture::TearDown();
  }
  Network::NetworkClientLink link_;
};

TEST_F(TarvicHandlerTest, TheAcknowledgementsRunFromWakeUntilResumeThenOnlyWhilePaused) {
  Network::TarvicNetwork::EnsureHandler();
  // The flag is already on before any pause, so the first pause changes nothing. The first resume
  // turns it off, and from then on it follows the pause state.
  EXPECT_TRUE(TarvicHandler::sendThreadShouldRun());
  runtime_.Pause(true);
  EXPECT_TRUE(TarvicHandler::sendThreadShouldRun());
  runtime_.Pause(false);
  EXPECT_FALSE(TarvicHandler::sendThreadShouldRun());
  runtime_.Pause(true);
  EXPECT_TRUE(TarvicHandler::sendThreadShouldRun());
  runtime_.Pause(false);
  EXPECT_FALSE(TarvicHandler::sendThreadShouldRun());
}

TEST_F(TarvicHandlerTest, ASecondHandlerReplacesTheFirst) {
  Network::TarvicNetwork::EnsureHandler();
  TarvicHandler* first = TarvicHandler::SP();
  auto& second = runtime_.Persistent().Root().AddChild("TarvicMono").AddComponent<TarvicHandler>();
  // The replacement is checked after a frame has run, when just one handler is left. `first` is
  // compared as an address only and must not be dereferenced any more.
  Frame();
  EXPECT_EQ(TarvicHandler::SP(), &second);
  EXPECT_NE(first, &second);
  EXPECT_EQ(runtime_.FindAll<TarvicHandler>().size(), 1U);
}

TEST_F(TarvicHandlerTest, QuitStopsTheThreadAndDropsThePeer) {
  // Gives the client a peer first; otherwise the check that quitting drops it would prove nothing.
  StartReady();
  Network::TarvicNetwork::EnsureHandler();
  runtime_.Quit();
  EXPECT_FALSE(TarvicHandler::sendThreadShouldRun());
  EXPECT_FALSE(Client().HasPeer());
}

}  // namespace
