/*
 * Declares the templates for the service layer's ads, message and prompt.
 */
#pragma once

#include "services/ads/house_ads.h"

namespace services {

HouseAds::Templates HouseAdTemplates();
engine::Template DummyAdsTemplate();
engine::Template FloatingMessageTemplate();
engine::Template TrackingPromptTemplate();

}  // namespace services
