id	name	cfg_id	price	quality
int	string	int	int	int
1	Rookie	1	0	1
2	Penny	2	300	1
3	Bruno	3	600	1
4	Hopper	4	900	1
5	Shadow	5	1300	2
6	Captain	6	1800	2
7	Bolt	7	2400	2
8	King Leo	8	3000	2
