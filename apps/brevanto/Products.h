#pragma once
// The product the game starts. It picks the application object, SlotsApp or
// BlackjackApp, and with it the component list, the data paths and the first scene.

#include <map>
#include <string>

namespace zentorra {

enum class Product { Slots, Blackjack };

// The products by their names on the command line ("slots", "blackjack").
const std::map<std::string, Product>& ProductNames();

// Registers the product's scenes with the current engine; the first carries its application
// object.
void RegisterProductScenes(Product product);

}  // namespace zentorra
