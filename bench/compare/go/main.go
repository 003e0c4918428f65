// Times go-nmea's nmea.Parse over the sentence lines of one file, for bench/compare:
//
//	go-nmea-driver FILE SET
//
// prints "result parser=go-nmea set=SET lines=N passes=P fastest_ns=F median_ns=M accepted=A",
// the times per sentence. Lines starting with "#" are skipped.
package main

import (
	"bufio"
	"fmt"
	"os"
	"sort"
	"strings"
	"time"

	nmea "github.com/adrianmo/go-nmea"
)

const (
	minimumPasses = 15
	maximumPasses = 1000
	minimumTime   = 1500 * time.Millisecond
)

func main() {
	if len(os.Args) != 3 {
		fmt.Fprintln(os.Stderr, "usage: go-nmea-driver FILE SET")
		os.Exit(2)
	}
	file, err := os.Open(os.Args[1])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	var lines []string
	scanner := bufio.NewScanner(file)
	scanner.Buffer(make([]byte, 1<<16), 1<<20)
	for scanner.Scan() {
		line := strings.TrimSuffix(scanner.Text(), "\r")
		if line != "" && line[0] != '#' {
			lines = append(lines, line)
		}
	}
	file.Close()
	if len(lines) == 0 {
		fmt.Fprintln(os.Stderr, "go-nmea-driver: no sentence lines in", os.Args[1])
		os.Exit(1)
	}

	var passes []float64
	accepted := 0
	start := time.Now()
	for len(passes) < maximumPasses &&
		(len(passes) < minimumPasses || time.Since(start) < minimumTime) {
		begin := time.Now()
		accepted = 0
		for _, line := range lines {
			if _, err := nmea.Parse(line); err == nil {
				accepted++
			}
		}
		passes = append(passes, float64(time.Since(begin).Nanoseconds())/float64(len(lines)))
	}
	sort.Float64s(passes)
	fmt.Printf("result parser=go-nmea set=%s lines=%d passes=%d ", os.Args[2], len(lines), len(passes))
	fmt.Printf("fastest_ns=%.1f median_ns=%.1f accepted=%d\n",
		passes[0], passes[len(passes)/2], accepted)
}
