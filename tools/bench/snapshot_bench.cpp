// How long one player snapshot takes to encode and decode: every player sends
// one at most every 25 ms and reads one for every other player.
#include <benchmark/benchmark.h>

#include "protocol/match/match_records.h"

namespace {

using Ravok::Controller::CharactersRequest;

CharactersRequest Sample() {
  CharactersRequest snapshot;
  snapshot.State = 3;
  snapshot.Action = 1;
  snapshot.Aiming = true;
  snapshot.Position = {12.5F, -3.25F, 0};
  snapshot.Velocity = {4, 0.5F, 0};
  snapshot.Direction = {0.6F, 0.8F, 0};
  snapshot.FirePoint = {13, -2.5F, 0};
  snapshot.DirectSkill = {1, 0, 0};
  return snapshot;
}

void EncodeAndDecode(benchmark::State& state) {
  const CharactersRequest snapshot = Sample();
  for (auto _ : state) {
    wire::Bytes bytes = CharactersRequest::Serialize(snapshot);
    CharactersRequest back = CharactersRequest::Desserialize(bytes);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(EncodeAndDecode);

void Encode(benchmark::State& state) {
  const CharactersRequest snapshot = Sample();
  for (auto _ : state) {
    wire::Bytes bytes = CharactersRequest::Serialize(snapshot);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(Encode);

void Decode(benchmark::State& state) {
  const wire::Bytes bytes = CharactersRequest::Serialize(Sample());
  for (auto _ : state) {
    CharactersRequest back = CharactersRequest::Desserialize(bytes);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(Decode);

}  // namespace
