#pragma once

namespace ships {

// The two pictures of a race: imgSim shows the first, imgRace the second.
struct RacePictures {
    int sim;
    int race;
};

// The pictures of race 1-11; another race is a GameDataError.
RacePictures RacePicturesOf(int race);

} // namespace ships
